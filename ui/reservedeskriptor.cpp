// SPDX-License-Identifier: MIT

#include "reservedeskriptor.h"

#include <fcntl.h>
#include <unistd.h>

// Keeps descriptors open on /dev/null, with -1 marking an empty slot, so that releasing or
// retaking twice in a row neither closes nor opens one twice.
Reservedeskriptor::Reservedeskriptor()
{
    fds_.fill(-1);
    nimmWieder();
}

Reservedeskriptor::~Reservedeskriptor()
{
    gibFrei();
}

void Reservedeskriptor::gibFrei()
{
    for (int& fd : fds_) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
}

void Reservedeskriptor::nimmWieder()
{
    for (int& fd : fds_) {
        if (fd < 0) {
            fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
}
