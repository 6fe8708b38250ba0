/*
 * Builds the pieces that every list output shares: the program name and version texts, the head
 * and foot lines of HTML pages added to a caller's line list, and the folders and file names where
 * output goes. The HTML helpers read the settings HTMLAlsInclude and CSSDatei through G(). With
 * HTMLAlsInclude the head is left out and the footer stops before "</body>". The folder functions
 * resolve against the data directory from G(), with the application's folder as the fallback, and
 * hand each folder through ErgaenzeBackslash before returning it.
 */
#include "core/Ausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DateiSchicht.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Texte.h"

#ifndef NAUTEX_VERSION
#error "NAUTEX_VERSION comes from the project version (src/core/CMakeLists.txt)"
#endif

namespace {
const QString Untertitel = QStringLiteral(" - Software für Schwimmvereine und Startgemeinschaften");

// The program's folder as the base of relative output folders. The data directory is the program's
// folder for a program outside the system folders and the user's data location otherwise, so lists
// never go to a folder the user cannot write to.
QString ProgrammOrdner()
{
    // With no data directory set, this uses the application's folder while a QCoreApplication
    // exists, and otherwise the current working directory, so it also works before the application
    // object is created.
    QString ordner = G().DatenVerzeichnis;
    if (ordner.isEmpty())
        ordner = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    ErgaenzeBackslash(ordner);
    return ordner;
}

// Compares cleaned paths as text and resolves no links. "a/b" and "a" itself lie in "a", but "ab"
// does not, because the prefix must be followed by "/". An empty folder contains nothing.
bool IstImOrdner(const QString& pfad, const QString& ordner)
{
    const QString o = QDir::cleanPath(ordner);
    const QString p = QDir::cleanPath(pfad);
    return !o.isEmpty() && (p == o || p.startsWith(o + '/'));
}
} // namespace

// --- Program name and version ------------------------------------------------------------------

QString ProgrammName() { return QStringLiteral("Nautex"); }

QString ProgrammVersionsNummer() { return QStringLiteral(NAUTEX_VERSION); }

// "Nautex " takes 7 of the 20 characters, so a version number longer than 13 characters is cut off
// at the end.
QString ProgrammVersion() { return (ProgrammName() + ' ' + ProgrammVersionsNummer()).left(20); }

QString VersionsZeile(int breite) { return RechtsbuendigerText(ProgrammVersion(), breite); }

QString VersionsZeileMitUntertitel(int breite) { return RechtsbuendigerText(ProgrammVersion() + Untertitel, breite); }

// --- HTML --------------------------------------------------------------------------------------

QString HTMLText(const QString& text)
{
    QString r;
    // Reserves only the input size; every escaped character makes the result grow beyond it.
    r.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': r += QLatin1String("&amp;"); break;
        case u'<': r += QLatin1String("&lt;"); break;
        case u'>': r += QLatin1String("&gt;"); break;
        case u'"': r += QLatin1String("&quot;"); break;
        default: r += c;
        }
    }
    return r;
}

void SchreibeHTMLKopf(QStringList& zeilen, const QString& titel, const QString& programmName,
                      const QString& vereinsName, const QString& version)
{
    // With HTMLAlsInclude nothing is appended at all, so the caller's lines start with the page
    // content itself.
    if (G().Einstellungen->HTMLAlsInclude)
        return;
    // Texts are cut before they are escaped, so a limit never splits a character reference such as
    // "&amp;".
    const QString t = titel.left(100);
    const QString programm = HTMLText(programmName.left(20));
    const QString verein = HTMLText(vereinsName.left(40));
    zeilen << QStringLiteral("<!DOCtype html>") << QStringLiteral("<html>") << QStringLiteral("<head>");
    zeilen << "<title>" + HTMLText(t) + "</title>";
    zeilen << QStringLiteral("<meta http-equiv=\"content-Type\" content=\"text/html; charset=iso-8859-1\">");
    zeilen << QStringLiteral("<meta http-equiv=\"content-language\" content=\"de\">");
    zeilen << "<meta name=\"author\" content=\"" + programm + Untertitel + " (Version " +
                  HTMLText(version.left(10)) + ")\">";
    // Double quotes in the description become apostrophes first, so they show as ' rather than as
    // &quot;.
    zeilen << "<meta name=\"description\" content=\"" + HTMLText(QString(t).replace(u'"', u'\'')) + "\">";
    zeilen << "<meta name=\"keywords\" content=\"NTX,Nautex,Schwimmen,DSV," + verein +
                  ",Software,Schwimmverein,Startgemeinschaft\">";
    zeilen << "<meta name=\"verein\" content=\"" + verein + "\">";
    // The stylesheet path goes into an attribute, so it is escaped as well; an empty setting gives
    // no link line.
    const QString& css = G().Einstellungen->CSSDatei;
    if (!css.isEmpty())
        zeilen << "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + HTMLText(css) + "\">";
    zeilen << QStringLiteral("</head>") << QStringLiteral("<body>");
}

void SchreibeHTMLFuss(QStringList& zeilen)
{
    zeilen << QStringLiteral("<hr/>") << QStringLiteral("<center>");
    zeilen << "<p>erstellt am " + DatumAlsText(TagesNummer(Heute())) + " mit <b>" + ProgrammName() + ' ' +
                  HTMLText(ProgrammVersionsNummer()) + "</b></p>";
    zeilen << QStringLiteral("</center>");
    if (!G().Einstellungen->HTMLAlsInclude)
        zeilen << QStringLiteral("</body>") << QStringLiteral("</html>");
}

void SchreibeHTMLZurueckLink(QStringList& zeilen)
{
    // The empty QString at the end adds the blank line after the link.
    zeilen << QStringLiteral("<center><p><br><a href=\"#ZURUECK\" onmouseover=\"self.status='Zur&uuml;ck zum "
                             "Seitenanfang';")
           << QStringLiteral("return true\">zur&uuml;ck</a><br><br></p></center>") << QString();
}

void ErsetzeLeerzeichenDurchUmbruch(QString& html, int anzahl)
{
    int ersetzt = 0;
    qsizetype i = 0;
    // Any anzahl of 0 or below replaces every blank. For example, "a b c" with anzahl 1 gives
    // "a<br>b c". Skipping 4 places resumes the search after the inserted "<br>".
    while ((anzahl <= 0 || ersetzt < anzahl) && (i = html.indexOf(u' ', i)) >= 0) {
        html.replace(i, 1, QStringLiteral("<br>"));
        i += 4;
        ++ersetzt;
    }
}

// --- Folders and paths ---------------------------------------------------------------------------

QString AusgabePfad()
{
    QString v = G().Einstellungen->AusgabeVerzeichnis;
    QString ordner;
    if (v.isEmpty()) {
        ordner = ProgrammOrdner();
    } else {
        // A Windows folder from an old settings file: "\Listen" meant below the program's folder, and
        // a drive does not exist here, so the rest of such a folder lies below the program's folder too.
        bool windows = false;
        // Example: "C:\Listen\Neu" loses its drive, becomes "/Listen/Neu", and then loses its
        // leading slashes. "Listen/Neu" is then joined to the program's folder. A path such as
        // "/srv/x", with neither a backslash nor a drive, stays absolute.
        if (v.startsWith(u'\\')) {
            v.remove(0, 1);
            windows = true;
        }
        if (v.size() >= 2 && v.at(1) == u':' && v.at(0).isLetter()) {
            v.remove(0, 2);
            windows = true;
        }
        v.replace(u'\\', u'/');
        if (windows)
            while (v.startsWith(u'/'))
                v.remove(0, 1);
        ordner = QDir::isAbsolutePath(v) ? v : ProgrammOrdner() + v;
    }
    // cleanPath also strips a trailing separator, which is why ErgaenzeBackslash runs only after
    // it.
    ordner = QDir::cleanPath(ordner);
    // The result of mkpath is not checked.
    QDir().mkpath(ordner);
    ErgaenzeBackslash(ordner);
    return ordner;
}

QString DatenDateiPfad(const QString& name)
{
    QString daten = G().DatenVerzeichnis;
    // Callers get an empty string, not a path, for an unsafe name or when no data directory is
    // set, and must test for it.
    if (daten.isEmpty() || !IstSichererNamensteil(name))
        return {};
    ErgaenzeBackslash(daten);
    return daten + name;
}

QString TempVerzeichnis()
{
    QString ordner = QDir::tempPath();
    ErgaenzeBackslash(ordner);
    return ordner;
}

QString VereinsnameFuerDateinamen(const VereinsDatenTyp* kontakt)
{
    const auto& g = G();
    // The club name is the Startrechte entry at index 1, and stays empty when the list has fewer
    // than two entries.
    QString name = g.Startrechte.size() > 1 ? g.Startrechte[1].text() : QString();
    if (kontakt && !kontakt->Kuerzel.isEmpty())
        name += " (" + kontakt->Kuerzel.text() + ')';
    return DateinameAusText(TextOhneUmlaute(EntferneZeichen(name, u' ')));
}

QString NeueRekordeDateiname(int art, const QString& endung, bool mitEndung)
{
    QString name = QStringLiteral("Neue") +
                   (art == 0 ? QStringLiteral("Vereinsrekorde") : QStringLiteral("Altersklassenrekorde"));
    if (mitEndung)
        name += endung;
    // "NeueAltersklassenrekorde" has 24 characters, so an ending of up to 16 characters fits;
    // anything longer is cut.
    return name.left(40);
}

void LoescheAuswertungsDatei(const QString& dateiname)
{
    const auto& g = G();
    if (g.DatenVerzeichnis.isEmpty() || !IstSichererNamensteil(dateiname))
        return;
    QString ordner = g.AktuellerDateipfad;
    // A relative AktuellerDateipfad is read as lying below the data directory, with "/" inserted
    // only when it is missing.
    if (!QDir::isAbsolutePath(ordner))
        ordner = g.DatenVerzeichnis + (g.DatenVerzeichnis.endsWith(u'/') ? QString() : QStringLiteral("/")) + ordner;
    // A folder such as "../x" still lies outside after cleaning, so nothing is deleted there.
    if (!IstImOrdner(ordner, g.DatenVerzeichnis))
        return;
    ErgaenzeBackslash(ordner);
    const QFileInfo info(dateiname);
    // Example: "lauf.txt" gives the base "lauf", so "lauf.txt" and "lauf.wk" are removed. For
    // "lauf.wk" both names are the same, and the second pass finds no file.
    const QString basis = info.suffix().isEmpty() ? dateiname : dateiname.left(dateiname.size() - info.suffix().size() - 1);
    for (const QString& name : {dateiname, basis + QStringLiteral(".wk")}) {
        // The name is looked up as VorhandenerDateiname gives it for the folder; only regular
        // files are removed.
        const QString pfad = ordner + VorhandenerDateiname(ordner, name);
        if (QFileInfo(pfad).isFile())
            QFile::remove(pfad);
    }
}
