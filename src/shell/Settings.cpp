/*
 * Locates the settings file wyb.ini, keeps the default of each key, and reads and writes keys
 * through IniFile. Every read carries the key's default, found by a case-ignoring match of section
 * and key, so a key absent from the file comes back as that default. The exit write-back turns
 * AppState fields into the file's texts. It probes the file first and leaves the catalogue path
 * out when the file cannot be read.
 */
#include "Settings.h"

#include "AppState.h"

namespace Settings {

// A slash is added only when missing: "C:/prog" and "C:/prog/" both give "C:/prog/wyb.ini".
QString iniPath(const QString &programFolder)
{
    QString path = programFolder;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + QStringLiteral("wyb.ini");
}

QList<IniFile::Entry> defaults(const QString &folder)
{
    // The file defaults are the folder and "/name", with no test of the folder's end.
    const QString t = QStringLiteral("T");
    return {
        {"Database", "dbPathAndName", folder + QStringLiteral("/Sample.mdb")},
        {"Database", "QuizdbPathAndName", folder + QStringLiteral("/British.mdb")},
        {"ChartDisplay", "GridChartDate", t},
        {"ChartDisplay", "EntryChartDate", t},
        {"Help", "HelpPathAndName", folder + QStringLiteral("/wyb.hlp")},
        {"Toolbar", "LastToolbar", QStringLiteral("0")},
        {"Toolbar", "Visible", t},
        {"Toolbar", "Position", QStringLiteral("Top")},
        {"Toolbar", "DataEntry", t},
        {"Toolbar", "Database", t},
        {"Toolbar", "Grids", t},
        {"Toolbar", "Misc", t},
        {"Toolbar", "Navigation", t},
        {"Toolbar", "Quiz", t},
        {"Toolbar", "Records", t},
        {"Toolbar", "Reporting", t},
        {"Toolbar", "Shipping", t},
        {"Toolbar", "Tools", t},
        {"Toolbar", "View", t},
        {"Deletes", "DeleteType", QStringLiteral("Restricted")},
        {"Defaults", "CatalogDefaults", QStringLiteral("True")},
        {"Defaults", "MediumDefaults", QStringLiteral("True")},
        {"Quiz", "OfficialQuiz", QStringLiteral("True")},
    };
}

// Rebuilds the whole list and scans it in order on each call; section and key match case ignored,
// so "database" with "DBPATHANDNAME" finds the catalogue path. A key not listed gives an empty
// string.
QString defaultValue(const QString &folder, const QString &section, const QString &key)
{
    for (const IniFile::Entry &e : defaults(folder))
        if (e.section.compare(section, Qt::CaseInsensitive) == 0 && e.key.compare(key, Qt::CaseInsensitive) == 0)
            return e.value;
    return QString();
}

bool writeDefaults(IniFile &ini, const QString &folder) { return ini.write(defaults(folder)); }

QString read(const IniFile &ini, const QString &folder, const QString &section, const QString &key)
{
    return ini.read(section, key, defaultValue(folder, section, key));
}

bool firstCharIs(const QString &value, QChar c) { return !value.isEmpty() && value.at(0) == c; }

bool toolbarVisibleFrom(const QString &value) { return value == QLatin1String("T"); }

QList<IniFile::Entry> writeBackEntries(const AppState &s, bool withCatalogPath)
{
    // Picks one of two fixed texts by the flag; for the chart keys the true text is "F", so a grid
    // showing the chart week writes GridChartDate=F.
    auto flag = [](bool on, const char *whenOn, const char *whenOff) {
        return QString::fromLatin1(on ? whenOn : whenOff);
    };
    QList<IniFile::Entry> entries;
    // The path held in KeptCatalogPath wins when it is set; otherwise the open catalogue's path is
    // written.
    if (withCatalogPath)
        entries.append(
            {"Database", "dbPathAndName", s.KeptCatalogPath.isEmpty() ? s.CatalogPathAndName : s.KeptCatalogPath});
    // LastToolbar is written with a leading blank: variant 2 becomes " 2".
    entries += QList<IniFile::Entry>{
        {"Database", "QuizdbPathAndName", s.QuizPathAndName},
        {"ChartDisplay", "GridChartDate", flag(s.GridShowsChartWeek, "F", "T")},
        {"ChartDisplay", "EntryChartDate", flag(s.EntryShowsChartWeek, "F", "T")},
        {"Toolbar", "LastToolbar", u' ' + QString::number(s.ToolbarVariant)},
        {"Toolbar", "Visible", flag(s.ToolbarVisible, "T", "F")},
        {"Toolbar", "Position", s.ToolbarPosition},
        {"Deletes", "DeleteType", flag(s.RestrictedDeletes, "Restricted", "Cascading")},
        {"Defaults", "CatalogDefaults", flag(s.UseCatalogDefaults, "True", "False")},
        {"Defaults", "MediumDefaults", flag(s.UseMediumDefaults, "True", "False")},
        {"Quiz", "OfficialQuiz", flag(s.OfficialQuizDefault, "True", "False")},
    };
    return entries;
}

bool writeBack(IniFile &ini, const AppState &state)
{
    // Only the Unreadable probe result drops dbPathAndName; any other result writes all eleven
    // keys.
    const bool unreadable = ini.probe() == IniFile::Probe::Unreadable;
    return ini.write(writeBackEntries(state, !unreadable));
}

} // namespace Settings
