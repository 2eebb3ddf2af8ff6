// SPDX-License-Identifier: MIT

#include "programmlauf.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

extern char** environ;

namespace {

// Only a hung program is silent this long; it is ended, and the test's own
// checks then fail on what it left.
constexpr int frist_ms = 120'000;

// The program's path: as given where it names a folder, else the first
// executable of that name in PATH.
std::string pfadDes(const std::string& programm)
{
    if (programm.find('/') != std::string::npos) return programm;
    const char* suchpfad = std::getenv("PATH");
    std::istringstream ordner(suchpfad != nullptr ? suchpfad : "/usr/bin:/bin");
    for (std::string eintrag; std::getline(ordner, eintrag, ':');) {
        const std::string pfad = (eintrag.empty() ? "." : eintrag) + "/" + programm;
        if (access(pfad.c_str(), X_OK) == 0) return pfad;
    }
    return programm;
}

// What execve needs, made before the fork: the child of a process with
// threads must not allocate.
class Befehl {
public:
    explicit Befehl(const Programmstart& start)
        : start_(start), pfad_(pfadDes(start.programm)), argumente_{start.programm}, umgebung_(start.umgebung)
    {
        argumente_.insert(argumente_.end(), start.argumente.begin(), start.argumente.end());
        for (std::string& argument : argumente_) argv_.push_back(argument.data());
        argv_.push_back(nullptr);
        for (std::string& eintrag : umgebung_) envp_.push_back(eintrag.data());
        envp_.push_back(nullptr);
    }

    // In the child: the test's set-up, then the program.
    [[noreturn]] void fuehreImKindAus() const
    {
        if (start_.imKind) start_.imKind();
        execve(pfad_.c_str(), argv_.data(), envp_.data());
        _exit(127);
    }

private:
    const Programmstart& start_;
    std::string pfad_;
    std::vector<std::string> argumente_;
    std::vector<std::string> umgebung_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

// Reads every descriptor into its string until each has ended (end of file,
// or EIO from a terminal whose program has gone), then waits for the program.
// `beiAusgabe` sees the string read into after each read.
Programmlauf liesBisZumEnde(pid_t pid, std::vector<std::pair<int, std::string*>> quellen,
                            const std::function<void(pid_t, const std::string&)>& beiAusgabe)
{
    std::array<char, 4096> puffer{};
    while (!quellen.empty()) {
        std::vector<pollfd> lesbar;
        for (const auto& quelle : quellen) lesbar.push_back({quelle.first, POLLIN, 0});
        const int bereit = poll(lesbar.data(), lesbar.size(), frist_ms);
        if (bereit < 0 && errno == EINTR) continue;
        if (bereit <= 0) {
            std::fprintf(stderr, "programmlauf: no output from the program for %d s; ending it\n", frist_ms / 1000);
            kill(pid, SIGKILL);
            break;
        }
        for (std::size_t i = lesbar.size(); i-- > 0;) {
            if (lesbar[i].revents == 0) continue;
            const ssize_t gelesen = read(quellen[i].first, puffer.data(), puffer.size());
            if (gelesen < 0 && errno == EINTR) continue;
            if (gelesen <= 0) {
                quellen.erase(quellen.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            quellen[i].second->append(puffer.data(), static_cast<std::size_t>(gelesen));
            if (beiAusgabe) beiAusgabe(pid, *quellen[i].second);
        }
    }
    Programmlauf lauf;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status)) lauf.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) lauf.signal = WTERMSIG(status);
    return lauf;
}

}  // namespace

Programmlauf fuehreAus(const Programmstart& start)
{
    const Befehl befehl(start);
    int aus[2];
    int err[2];
    if (pipe2(aus, O_CLOEXEC) != 0) return {};
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(aus[0]);
        close(aus[1]);
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        switch (start.ausgabe) {
        case Standardausgabe::Rohr: dup2(aus[1], STDOUT_FILENO); break;
        case Standardausgabe::VollesGeraet: dup2(open("/dev/full", O_WRONLY | O_CLOEXEC), STDOUT_FILENO); break;
        case Standardausgabe::Geschlossen: close(STDOUT_FILENO); break;
        }
        dup2(err[1], STDERR_FILENO);
        befehl.fuehreImKindAus();
    }
    close(aus[1]);
    close(err[1]);
    std::string ausgabe;
    std::string fehler;
    Programmlauf lauf;
    if (pid > 0) {
        lauf = liesBisZumEnde(pid, {{aus[0], &ausgabe}, {err[0], &fehler}}, {});
        lauf.ausgabe = std::move(ausgabe);
        lauf.fehler = std::move(fehler);
    }
    close(aus[0]);
    close(err[0]);
    return lauf;
}

Programmlauf fuehreAufDemTerminalAus(const Programmstart& start, unsigned short breite,
                                     const std::function<void(pid_t, const std::string&)>& beiAusgabe)
{
    const Befehl befehl(start);
    int terminal = -1;
    winsize groesse{24, breite, 0, 0};
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &groesse);
    if (pid == 0) befehl.fuehreImKindAus();
    if (pid < 0) return {};
    std::string empfangen;
    Programmlauf lauf = liesBisZumEnde(pid, {{terminal, &empfangen}}, beiAusgabe);
    lauf.ausgabe = std::move(empfangen);
    close(terminal);
    return lauf;
}

std::vector<std::string> eigeneUmgebung()
{
    std::vector<std::string> umgebung;
    for (char** eintrag = environ; *eintrag != nullptr; ++eintrag) umgebung.emplace_back(*eintrag);
    return umgebung;
}
