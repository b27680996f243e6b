// The layer check: the compiler launcher of every layer library (cmake/Schichten.cmake).
//
//   Schichtenpruefer --ziel <target> --schicht <layer> [--subsystem <x>] --wurzel <folder>...
//                    --eigen <folder>... [--fassung <hash>] -- <launcher and compiler command...>
//
// It runs the compile it is handed (ccache included), then reads the dependency file the compiler
// has just written: every file the object really read, whatever the spelling of its include
// (relative path, angle brackets, spaces after '#', reached through another header, a link).
// Ninja deletes that file as soon as the command ends, so the check has to run inside the command.
// When a file belongs to a layer the object may not use, the compile fails and the object is
// removed, so the next build compiles and checks it again.
//
// A file is placed by its path below a root (src/ and the generated headers): shell/, widgets/,
// platform/qt/, app/, <x>/ui/ are the window side, everything else is domain code. The rest of the
// project's own folders (--eigen: moc and resource output) belongs to no layer; what those files
// include is checked in turn. Outside them only Qt's module folders count (QtCore, QtGui, ...).

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

enum class Art { Keine, Domain, PlattformQt, Widgets, Fenster, Shell, App, QtModul };

// Where one file the compiler read belongs.
struct Ort
{
    Art art = Art::Keine;
    std::string subsystem; // Fenster: the x of <x>/ui/; QtModul: the module folder ("QtWidgets")
    std::string unterUi;   // Fenster: the path below <x>/ui/
    std::string anzeige;   // the path below its root, or the whole path
};

struct Schicht
{
    std::string ziel;
    std::string name; // domain, platform_qt, widgets, ui, shell, app
    std::string subsystem;
};

struct Aufruf
{
    Schicht schicht;
    std::vector<std::string> wurzeln;
    std::vector<std::string> eigene;
    std::vector<std::string> befehl;
};

std::string arbeitsordner()
{
    char puffer[PATH_MAX];
    return getcwd(puffer, sizeof puffer) ? std::string(puffer) : std::string(".");
}

std::string lexikalischNormal(const std::string &pfad)
{
    std::vector<std::string> teile;
    std::stringstream strom(pfad);
    std::string teil;
    while (std::getline(strom, teil, '/')) {
        if (teil.empty() || teil == ".")
            continue;
        if (teil == "..") {
            if (!teile.empty())
                teile.pop_back();
            continue;
        }
        teile.push_back(teil);
    }
    std::string ergebnis;
    for (const auto &t : teile)
        ergebnis += "/" + t;
    return ergebnis.empty() ? "/" : ergebnis;
}

// The file's real path: "..", "." and links resolved as the compiler resolved them. Folders are
// looked up once; a dependency file names a few dozen folders for hundreds of headers.
class Pfade
{
public:
    explicit Pfade(std::string ordner)
        : ordner_(std::move(ordner))
    {
    }

    std::string echt(const std::string &pfad)
    {
        const std::string absolut = pfad.size() > 0 && pfad[0] == '/' ? pfad : ordner_ + "/" + pfad;
        struct stat info;
        if (lstat(absolut.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return aufgeloest(absolut);
        const auto schnitt = absolut.rfind('/');
        const std::string ordner = schnitt == 0 ? "/" : absolut.substr(0, schnitt);
        auto gefunden = ordnerCache_.find(ordner);
        if (gefunden == ordnerCache_.end())
            gefunden = ordnerCache_.emplace(ordner, aufgeloest(ordner)).first;
        const std::string &echterOrdner = gefunden->second;
        return (echterOrdner == "/" ? "" : echterOrdner) + absolut.substr(schnitt);
    }

private:
    static std::string aufgeloest(const std::string &pfad)
    {
        char puffer[PATH_MAX];
        if (realpath(pfad.c_str(), puffer))
            return puffer;
        return lexikalischNormal(pfad);
    }

    std::string ordner_;
    std::map<std::string, std::string> ordnerCache_;
};

bool beginntMit(const std::string &text, const std::string &anfang)
{
    return text.compare(0, anfang.size(), anfang) == 0;
}

// The Qt module of a header outside the roots: the last folder named Qt<Name> on its path
// (".../qt6/QtWidgets/qlabel.h", ".../QtCore/6.4.2/QtCore/private/x_p.h",
// ".../QtGui.framework/Headers/qcolor.h").
std::string qtModul(const std::string &pfad)
{
    std::string modul;
    std::size_t anfang = 0;
    while (true) {
        const auto ende = pfad.find('/', anfang);
        if (ende == std::string::npos)
            break; // the file name itself does not count
        std::string teil = pfad.substr(anfang, ende - anfang);
        if (teil.size() > 10 && teil.compare(teil.size() - 10, 10, ".framework") == 0)
            teil.resize(teil.size() - 10);
        if (teil.size() > 2 && teil[0] == 'Q' && teil[1] == 't' && teil[2] >= 'A' && teil[2] <= 'Z')
            modul = teil;
        anfang = ende + 1;
    }
    return modul;
}

Ort einordnen(const std::string &echterPfad, const Aufruf &aufruf)
{
    const auto &wurzeln = aufruf.wurzeln;
    Ort ort;
    for (const auto &wurzel : wurzeln) {
        if (!beginntMit(echterPfad, wurzel + "/"))
            continue;
        const std::string unter = echterPfad.substr(wurzel.size() + 1);
        ort.anzeige = unter;
        if (beginntMit(unter, "shell/"))
            ort.art = Art::Shell;
        else if (beginntMit(unter, "widgets/"))
            ort.art = Art::Widgets;
        else if (beginntMit(unter, "platform/qt/"))
            ort.art = Art::PlattformQt;
        else if (beginntMit(unter, "app/"))
            ort.art = Art::App;
        else if (const auto schnitt = unter.find('/');
                 schnitt != std::string::npos && unter.compare(schnitt, 4, "/ui/") == 0) {
            ort.art = Art::Fenster;
            ort.subsystem = unter.substr(0, schnitt);
            ort.unterUi = unter.substr(schnitt + 4);
        } else {
            ort.art = Art::Domain;
        }
        return ort;
    }
    ort.anzeige = echterPfad;
    for (const auto &ordner : aufruf.eigene) {
        if (beginntMit(echterPfad, ordner + "/"))
            return ort;
    }
    ort.subsystem = qtModul(echterPfad);
    if (!ort.subsystem.empty())
        ort.art = Art::QtModul;
    return ort;
}

std::string schichtName(const Schicht &schicht)
{
    if (schicht.name == "domain")
        return "domain code";
    if (schicht.name == "platform_qt")
        return "platform/qt";
    if (schicht.name == "widgets")
        return "widgets/";
    if (schicht.name == "ui")
        return schicht.subsystem + "/ui";
    return schicht.name == "shell" ? "the shell" : "app/";
}

// The rule the object breaks by reading this file; empty when it may read it.
std::string regelBruch(const Schicht &schicht, const Ort &ort)
{
    const std::string &s = schicht.name;
    const std::string wer = schichtName(schicht);
    switch (ort.art) {
    case Art::Keine:
    case Art::Domain:
        return {};
    case Art::QtModul:
        return s == "domain" && ort.subsystem != "QtCore" ? wer + " uses Qt Core only, not " + ort.subsystem : "";
    case Art::PlattformQt:
        return s == "domain" ? wer + " may not use the Qt services (platform/qt/)" : "";
    case Art::Widgets:
        return s == "domain" || s == "platform_qt" ? wer + " may not use the shared widgets (widgets/)" : "";
    case Art::Fenster:
        if (s == "shell" || s == "app")
            return ort.unterUi == "Einstieg.h"
                       ? ""
                       : wer + " reaches a subsystem's windows only through " + ort.subsystem + "/ui/Einstieg.h";
        if (s == "ui")
            return ort.subsystem == schicht.subsystem
                       ? ""
                       : wer + " may not use another subsystem's windows (" + ort.subsystem + "/ui/)";
        return wer + " may not use a subsystem's windows (<x>/ui/)";
    case Art::Shell:
        return s == "shell" || s == "app" ? "" : wer + " may not use the shell (shell/)";
    case Art::App:
        return s == "app" ? "" : wer + " may not use app/";
    }
    return {};
}

// Several files of one forbidden folder are one mistake; the first one the compiler read names it.
std::string gruppe(const Ort &ort)
{
    return std::to_string(static_cast<int>(ort.art)) + ":" + ort.subsystem;
}

// The file names of a make-style dependency file as GCC and Clang write them: "target: dep dep \",
// spaces in names escaped with '\', '$' doubled.
std::vector<std::string> abhaengigkeitenLesen(const std::string &inhalt)
{
    std::vector<std::string> namen;
    std::string name;
    auto abschliessen = [&] {
        if (!name.empty() && name.back() != ':')
            namen.push_back(name);
        name.clear();
    };
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (c == '\\' && i + 1 < inhalt.size()) {
            const char n = inhalt[i + 1];
            if (n == '\n' || (n == '\r' && i + 2 < inhalt.size() && inhalt[i + 2] == '\n')) {
                abschliessen();
                i += n == '\r' ? 2 : 1;
                continue;
            }
            if (n == ' ' || n == '#' || n == '\\') {
                name += n;
                ++i;
                continue;
            }
        }
        if (c == '$' && i + 1 < inhalt.size() && inhalt[i + 1] == '$') {
            name += '$';
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            abschliessen();
            continue;
        }
        name += c;
    }
    abschliessen();
    return namen;
}

int warten(pid_t kind)
{
    int status = 0;
    while (waitpid(kind, &status, 0) < 0) {
        if (errno != EINTR)
            return 127;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 1;
}

std::vector<char *> argumentListe(std::vector<std::string> &befehl)
{
    std::vector<char *> argv;
    for (auto &a : befehl)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

int ausfuehren(std::vector<std::string> befehl)
{
    auto argv = argumentListe(befehl);
    pid_t kind = 0;
    const int fehler = posix_spawnp(&kind, argv[0], nullptr, nullptr, argv.data(), environ);
    if (fehler != 0) {
        std::fprintf(stderr, "layer check: cannot run %s: %s\n", argv[0], std::strerror(fehler));
        return 127;
    }
    return warten(kind);
}

// The compile again, preprocessing only with -H, which prints every header with its nesting
// depth: enough to say through which includes the forbidden file was reached. Run only when the
// check has failed.
std::string includeBaum(const std::vector<std::string> &befehl)
{
    std::vector<std::string> vorlauf;
    for (std::size_t i = 0; i < befehl.size(); ++i) {
        const std::string &a = befehl[i];
        if (a == "-o" || a == "-MF" || a == "-MT" || a == "-MQ") {
            ++i;
            continue;
        }
        if (a == "-c" || a == "-MD" || a == "-MMD" || a == "-MP")
            continue;
        vorlauf.push_back(a);
    }
    for (const char *a : {"-E", "-H", "-o", "/dev/null"})
        vorlauf.emplace_back(a);

    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 2);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    auto argv = argumentListe(vorlauf);
    pid_t kind = 0;
    const int fehler = posix_spawnp(&kind, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    std::string ausgabe;
    if (fehler == 0) {
        char puffer[65536];
        ssize_t n;
        while ((n = read(rohr[0], puffer, sizeof puffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n > 0)
                ausgabe.append(puffer, static_cast<std::size_t>(n));
        }
        warten(kind);
    }
    close(rohr[0]);
    return ausgabe;
}

struct Bruch
{
    std::string pfad;
    Ort ort;
    std::string regel;
    std::string spur; // "a > b > c": the includes from the source file down to this file
};

// The files that break a rule, each the first of its folder; with a -H tree only those not
// reached through another forbidden file, since a forbidden window header brings its widgets
// and Qt modules with it.
class Pruefung
{
public:
    Pruefung(const Aufruf &aufruf, Pfade &pfade)
        : aufruf_(aufruf)
        , pfade_(pfade)
    {
    }

    void pruefen(const std::string &echterPfad, const std::string &spur)
    {
        const Ort ort = einordnen(echterPfad, aufruf_);
        std::string regel = regelBruch(aufruf_.schicht, ort);
        if (!regel.empty() && gemeldet_.insert(gruppe(ort)).second)
            brueche.push_back({echterPfad, ort, std::move(regel), spur});
    }

    // Walks the -H output ("... path", one dot per level) below the source file.
    void baumPruefen(const std::string &baum, const std::string &echteQuelle)
    {
        const Ort quelle = einordnen(echteQuelle, aufruf_);
        if (!regelBruch(aufruf_.schicht, quelle).empty()) {
            pruefen(echteQuelle, {});
            return;
        }
        std::vector<std::pair<std::string, bool>> stapel; // file, breaks a rule
        std::istringstream zeilen(baum);
        std::string zeile;
        while (std::getline(zeilen, zeile)) {
            std::size_t tiefe = 0;
            while (tiefe < zeile.size() && zeile[tiefe] == '.')
                ++tiefe;
            if (tiefe == 0 || tiefe >= zeile.size() || zeile[tiefe] != ' ')
                continue;
            const std::string echt = pfade_.echt(zeile.substr(tiefe + 1));
            stapel.resize(std::min(stapel.size(), tiefe - 1));
            bool darunter = false;
            for (const auto &eintrag : stapel)
                darunter = darunter || eintrag.second;
            const Ort ort = einordnen(echt, aufruf_);
            const bool bricht = !regelBruch(aufruf_.schicht, ort).empty();
            stapel.emplace_back(echt, bricht);
            if (!bricht || darunter)
                continue;
            std::string spur = quelle.anzeige;
            for (const auto &eintrag : stapel)
                spur += " > " + einordnen(eintrag.first, aufruf_).anzeige;
            pruefen(echt, spur);
        }
    }

    std::vector<Bruch> brueche;

private:
    const Aufruf &aufruf_;
    Pfade &pfade_;
    std::set<std::string> gemeldet_;
};

bool aufrufLesen(int argc, char **argv, Aufruf &aufruf)
{
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            return false;
        const std::string wert = argv[++i];
        if (a == "--ziel")
            aufruf.schicht.ziel = wert;
        else if (a == "--schicht")
            aufruf.schicht.name = wert;
        else if (a == "--subsystem")
            aufruf.schicht.subsystem = wert;
        else if (a == "--wurzel")
            aufruf.wurzeln.push_back(wert);
        else if (a == "--eigen")
            aufruf.eigene.push_back(wert);
        else if (a != "--fassung") // only there to recompile and recheck every object when the rules change
            return false;
    }
    for (; i < argc; ++i)
        aufruf.befehl.emplace_back(argv[i]);
    const std::set<std::string> schichten = {"domain", "platform_qt", "widgets", "ui", "shell", "app"};
    return !aufruf.befehl.empty() && schichten.count(aufruf.schicht.name) == 1
           && (aufruf.schicht.name != "ui" || !aufruf.schicht.subsystem.empty());
}

std::string wertNach(const std::vector<std::string> &befehl, const std::string &schalter)
{
    for (std::size_t i = 0; i + 1 < befehl.size(); ++i) {
        if (befehl[i] == schalter)
            return befehl[i + 1];
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    Aufruf aufruf;
    if (!aufrufLesen(argc, argv, aufruf)) {
        std::fprintf(stderr,
                     "usage: %s --ziel <target> --schicht domain|platform_qt|widgets|ui|shell|app "
                     "[--subsystem <x>] --wurzel <folder>... --eigen <folder>... -- <compile command>\n",
                     argv[0]);
        return 2;
    }
    const int ergebnis = ausfuehren(aufruf.befehl);
    if (ergebnis != 0)
        return ergebnis;

    const std::string abhaengigkeiten = wertNach(aufruf.befehl, "-MF");
    const std::string objekt = wertNach(aufruf.befehl, "-o");
    const std::string quelle = wertNach(aufruf.befehl, "-c");
    auto scheitern = [&](const std::string &text) {
        std::fprintf(stderr, "%s", text.c_str());
        if (!objekt.empty())
            std::remove(objekt.c_str());
        return 1;
    };
    if (abhaengigkeiten.empty())
        return scheitern("layer check: the compile command of " + aufruf.schicht.ziel
                         + " names no dependency file (-MF); nothing can be checked\n");
    std::ifstream datei(abhaengigkeiten, std::ios::binary);
    if (!datei)
        return scheitern("layer check: the compiler wrote no dependency file " + abhaengigkeiten + "\n");
    std::stringstream inhalt;
    inhalt << datei.rdbuf();

    Pfade pfade(arbeitsordner());
    for (auto &wurzel : aufruf.wurzeln)
        wurzel = pfade.echt(wurzel);
    for (auto &ordner : aufruf.eigene)
        ordner = pfade.echt(ordner);
    const std::string echteQuelle = quelle.empty() ? std::string() : pfade.echt(quelle);

    Pruefung pruefung(aufruf, pfade);
    for (const auto &name : abhaengigkeitenLesen(inhalt.str()))
        pruefung.pruefen(pfade.echt(name), {});
    if (pruefung.brueche.empty())
        return 0;

    // Say how each forbidden file was reached; without -H output the dependency file's list stands.
    Pruefung genauer(aufruf, pfade);
    genauer.baumPruefen(includeBaum(aufruf.befehl), echteQuelle);
    const auto &brueche = genauer.brueche.empty() ? pruefung.brueche : genauer.brueche;
    std::string meldung;
    for (const auto &bruch : brueche) {
        meldung += echteQuelle + ": error: layer check: " + aufruf.schicht.ziel + " reaches " + bruch.ort.anzeige
                   + "\n  rule broken: " + bruch.regel + "\n";
        if (bruch.pfad == echteQuelle)
            meldung += "  the source file itself lies in that layer\n";
        else if (!bruch.spur.empty())
            meldung += "  included through: " + bruch.spur + "\n";
    }
    return scheitern(meldung);
}
