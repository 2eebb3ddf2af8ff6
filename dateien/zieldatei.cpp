// SPDX-License-Identifier: MIT

#include "zieldatei.h"

#include "fehlerursache.h"
#include "katalog.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace wuerfel {

namespace {

// The new file being written, for the signal handler: removed when a signal
// ends the program before it has taken the target's name.
constexpr int endsignale[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t aufzuraeumen = 0;
int aufraeumOrdner = -1;
std::array<char, NAME_MAX + 1> aufraeumName{};

extern "C" void entferneUndEnde(int signal)
{
    if (aufzuraeumen != 0) {
        unlinkat(aufraeumOrdner, aufraeumName.data(), 0);
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);  // delivered as the handler returns
}

// A name for the new file that fits the folder's limit whatever the target's
// length: ".NAME.XXXXXX", the name cut short where it must be.
std::string vorlaeufigerName(int ordner, const std::string& name)
{
    long grenze = fpathconf(ordner, _PC_NAME_MAX);
    grenze = grenze <= 0 ? NAME_MAX : std::min<long>(grenze, NAME_MAX);
    constexpr std::size_t zusatz = 8;  // the leading dot and ".XXXXXX"
    std::size_t laenge = std::min(name.size(), static_cast<std::size_t>(grenze) - zusatz);
    // Cut at the start of a character, not inside one.
    while (laenge > 0 && laenge < name.size() && (static_cast<unsigned char>(name[laenge]) & 0xC0) == 0x80) --laenge;
    std::array<unsigned char, 6> zufall{};
    if (getrandom(zufall.data(), zufall.size(), 0) != static_cast<ssize_t>(zufall.size())) {
        zufall.fill(static_cast<unsigned char>(getpid()));
    }
    constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string vorlaeufig(1, '.');
    vorlaeufig.append(name, 0, laenge);
    vorlaeufig += '.';
    for (const unsigned char z : zufall) vorlaeufig += zeichen[z % (sizeof zeichen - 1)];
    return vorlaeufig;
}

// The new file beside the target, from its creation until it takes the name
// or is removed. Meanwhile SIGINT, SIGTERM and SIGHUP, where they would end
// the program, remove it first, and SIGXFSZ is ignored, so that a file too
// large is an error of write().
class VorlaeufigeDatei {
public:
    VorlaeufigeDatei(int ordner, const std::string& ziel, mode_t modus) : ordner_(ordner), ziel_(ziel)
    {
        for (std::size_t i = 0; i < std::size(endsignale); ++i) {
            sigaction(endsignale[i], nullptr, &vorher_[i]);
        }
        sigaction(SIGXFSZ, nullptr, &vorher_.back());
        setzeHandler();
        // Without a name until it is complete, so that no death leaves it
        // behind; a named one where the file system has no unnamed files.
        // It is named through /proc (linkat by descriptor alone is root's).
        if (access("/proc/self/fd", X_OK) == 0) fd_ = openat(ordner, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modus);
        if (fd_ >= 0) return;
        for (int versuch = 0; fd_ < 0 && versuch < 100; ++versuch) {
            merkeName();
            fd_ = openat(ordner, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            fehler_ = errno;
            aufzuraeumen = 0;
        }
    }

    ~VorlaeufigeDatei()
    {
        if (fd_ >= 0) close(fd_);
        if (aufzuraeumen != 0 && !umbenannt_ && !name_.empty()) unlinkat(ordner_, name_.c_str(), 0);
        aufzuraeumen = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        for (std::size_t i = 0; i < std::size(endsignale); ++i) {
            sigaction(endsignale[i], &vorher_[i], nullptr);
        }
        sigaction(SIGXFSZ, &vorher_.back(), nullptr);
    }

    VorlaeufigeDatei(const VorlaeufigeDatei&) = delete;
    VorlaeufigeDatei& operator=(const VorlaeufigeDatei&) = delete;

    int fd() const { return fd_; }
    // errno of the creation; 0 if it was made.
    int fehler() const { return fehler_; }

    // Flushes the file to the disk and gives it the target's name, replacing
    // what was there; 0 or errno. An unnamed file gets a name of its own
    // first, for the moment until it takes the target's.
    int benenneUm(const Schreibaufrufe& aufrufe)
    {
        if (aufrufe.fsync(fd_) != 0) return errno;
        if (name_.empty()) {
            const std::string eigenerPfad = "/proc/self/fd/" + std::to_string(fd_);
            int ergebnis = -1;
            for (int versuch = 0; ergebnis != 0 && versuch < 100; ++versuch) {
                merkeName();
                ergebnis = linkat(AT_FDCWD, eigenerPfad.c_str(), ordner_, name_.c_str(), AT_SYMLINK_FOLLOW);
                if (ergebnis != 0 && errno != EEXIST) break;
            }
            if (ergebnis != 0) {
                const int grund = errno;
                aufzuraeumen = 0;
                name_.clear();
                return grund;
            }
        }
        const int ergebnis = close(fd_);
        fd_ = -1;
        if (ergebnis != 0) return errno;
        if (renameat(ordner_, name_.c_str(), ordner_, ziel_.c_str()) != 0) return errno;
        umbenannt_ = true;
        return 0;
    }

private:
    // A fresh name beside the target, known to the signal handler before it exists.
    void merkeName()
    {
        name_ = vorlaeufigerName(ordner_, ziel_);
        std::copy(name_.c_str(), name_.c_str() + name_.size() + 1, aufraeumName.begin());
        aufraeumOrdner = ordner_;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        aufzuraeumen = 1;
    }

    void setzeHandler()
    {
        struct sigaction entfernen {};
        entfernen.sa_handler = entferneUndEnde;
        sigemptyset(&entfernen.sa_mask);
        for (const int signal : endsignale) sigaddset(&entfernen.sa_mask, signal);
        for (std::size_t i = 0; i < std::size(endsignale); ++i) {
            // A signal the program handles or ignores does not end it here.
            if (vorher_[i].sa_handler == SIG_DFL) sigaction(endsignale[i], &entfernen, nullptr);
        }
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        if (vorher_.back().sa_handler == SIG_DFL) sigaction(SIGXFSZ, &ignorieren, nullptr);
    }

    int ordner_;
    int fd_ = -1;
    int fehler_ = 0;
    bool umbenannt_ = false;
    std::string ziel_;
    std::string name_;                                                  // empty while the file has none
    std::array<struct sigaction, std::size(endsignale) + 1> vorher_{};  // the last one SIGXFSZ's
};

}  // namespace

std::string Zitat(const std::string& pfad)
{
    return ausgefuellt(Wortlaut("„%1“"), {pfad});
}

std::string MitEndung(const std::string& pfad, std::string_view endung)
{
    const std::size_t schraegstrich = pfad.rfind('/');
    const std::size_t nameAb = schraegstrich == std::string::npos ? 0 : schraegstrich + 1;
    if (nameAb == pfad.size()) return pfad;  // no file named; the check says so
    const std::size_t punkt = pfad.rfind('.');
    // A dot that begins the name (".bild") hides the file and starts no extension.
    if (punkt == std::string::npos || punkt <= nameAb) {
        // What is there under the name (a folder, a device, a file) is what the
        // user named; the writer refuses what it may not replace.
        struct stat stand {};
        if (lstat(pfad.c_str(), &stand) == 0) return pfad;
        return pfad + "." + std::string(endung);
    }
    std::string eigene = pfad.substr(punkt + 1);
    std::transform(eigene.begin(), eigene.end(), eigene.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    if (eigene == endung) return pfad;
    throw DateiNichtSchreibbar(ausgefuellt(Wortlaut("%1 endet nicht auf .%2"), {Zitat(pfad), endung}));
}

Zieldatei::Zieldatei(std::string pfad, Schreibaufrufe aufrufe) : pfad_(std::move(pfad)), aufrufe_(aufrufe)
{
    const std::size_t schraegstrich = pfad_.rfind('/');
    std::string ordner = ".";
    if (schraegstrich != std::string::npos) {
        ordner = schraegstrich == 0 ? "/" : pfad_.substr(0, schraegstrich);
        name_ = pfad_.substr(schraegstrich + 1);
    } else {
        name_ = pfad_;
    }
    if (name_.empty()) throw DateiNichtSchreibbar(ausgefuellt(Wortlaut("%1 nennt keine Datei"), {Zitat(pfad_)}));
    // Every later step works from this folder: a link named as the folder is
    // the user's choice, but none is followed inside it.
    ordner_ = open(ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ordner_ < 0) {
        throw DateiNichtSchreibbar(
            ausgefuellt(Wortlaut("%1 kann nicht angelegt werden: %2"), {Zitat(pfad_), Fehlerursache(errno)}));
    }
    try {
        struct stat stand {};
        pruefe(stand);
        // The descriptors the writing takes, there now as they must be later.
        int frei[deskriptoren - 1];
        int geoeffnet = 0;
        for (; geoeffnet < deskriptoren - 1; ++geoeffnet) {
            frei[geoeffnet] = fcntl(ordner_, F_DUPFD_CLOEXEC, 0);
            if (frei[geoeffnet] < 0) break;
        }
        const int grund = errno;
        for (int i = 0; i < geoeffnet; ++i) close(frei[i]);
        if (geoeffnet < deskriptoren - 1) {
            throw DateiNichtSchreibbar(
                ausgefuellt(Wortlaut("%1 kann nicht geschrieben werden: %2"), {Zitat(pfad_), Fehlerursache(grund)}));
        }
    } catch (...) {
        close(ordner_);
        throw;
    }
}

Zieldatei::~Zieldatei()
{
    close(ordner_);
}

bool Zieldatei::pruefe(struct stat& stand) const
{
    const auto scheitere = [&](const std::string& was, int grund) {
        throw DateiNichtSchreibbar(ausgefuellt(was, {Zitat(pfad_), Fehlerursache(grund)}));
    };
    const auto istKein = [&](const std::string& was) { throw DateiNichtSchreibbar(ausgefuellt(was, {Zitat(pfad_)})); };
    // The new file is made in the folder and then takes the name there.
    const bool vorhanden = fstatat(ordner_, name_.c_str(), &stand, AT_SYMLINK_NOFOLLOW) == 0;
    const std::string was =
        vorhanden ? Wortlaut("%1 kann nicht überschrieben werden: %2") : Wortlaut("%1 kann nicht angelegt werden: %2");
    if (!vorhanden && errno != ENOENT) scheitere(was, errno);
    if (vorhanden && S_ISLNK(stand.st_mode)) istKein(Wortlaut("%1 ist eine symbolische Verknüpfung"));
    if (vorhanden && S_ISDIR(stand.st_mode)) istKein(Wortlaut("%1 ist ein Ordner"));
    if (vorhanden && !S_ISREG(stand.st_mode)) istKein(Wortlaut("%1 ist keine gewöhnliche Datei"));
    if (faccessat(ordner_, ".", W_OK | X_OK, AT_EACCESS) != 0) scheitere(was, errno);
    if (!vorhanden) return false;
    // A file its owner made read-only is not replaced behind their back.
    if (faccessat(ordner_, name_.c_str(), W_OK, AT_EACCESS) != 0) scheitere(was, errno);
    // In a sticky folder (/tmp) only the file's or the folder's owner may replace it.
    struct stat ordner {};
    const uid_t ich = geteuid();
    if (fstat(ordner_, &ordner) == 0 && (ordner.st_mode & S_ISVTX) != 0 && ich != 0 && stand.st_uid != ich &&
        ordner.st_uid != ich) {
        scheitere(was, EPERM);
    }
    return true;
}

void Zieldatei::schreibe(std::string_view inhalt) const
{
    struct stat bisher {};
    bool vorhanden = false;
    try {
        vorhanden = pruefe(bisher);  // again: the path may have changed during the work
    } catch (const DateiNichtSchreibbar& fehler) {
        throw Schreibfehler(fehler.what());
    }
    const auto scheitere = [&](int grund) {
        throw Schreibfehler(ausgefuellt(Wortlaut("Schreibfehler in %1: %2"), {Zitat(pfad_), Fehlerursache(grund)}));
    };
    // A new file gets 0666 under the umask; a replacement is kept private
    // until it has the old file's mode.
    VorlaeufigeDatei datei(ordner_, name_, vorhanden ? 0600 : 0666);
    if (datei.fd() < 0) scheitere(datei.fehler());
    if (vorhanden) {
        // Only root may give a file away; for others it stays theirs. The
        // mode comes after, since a change of owner clears set-ID bits.
        [[maybe_unused]] const int uebergeben = fchown(datei.fd(), bisher.st_uid, bisher.st_gid);
        if (fchmod(datei.fd(), bisher.st_mode & 07777) != 0) scheitere(errno);
    }
    for (std::size_t geschrieben = 0; geschrieben < inhalt.size();) {
        const ssize_t stueck = aufrufe_.write(datei.fd(), inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (stueck < 0 && errno == EINTR) continue;
        if (stueck <= 0) scheitere(stueck == 0 ? EIO : errno);
        geschrieben += static_cast<std::size_t>(stueck);
    }
    if (const int grund = datei.benenneUm(aufrufe_); grund != 0) scheitere(grund);
    // The new name on the disk too; a folder that cannot be read keeps it in memory.
    if (const int ordner = openat(ordner_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); ordner >= 0) {
        fsync(ordner);
        close(ordner);
    }
}

}  // namespace wuerfel
