#pragma once

#include "common/ControlText.h"
#include "common/DialogScripts.h"
#include "common/FileFaults.h"
#include "common/ProgramFixture.h"
#include "common/TestWindows.h"

#include "platform/forms/Asked.h"
#include "search/SearchRequests.h"

#include "mainwindow/frmMain.h"
#include "platform/db/Database.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "records/RecordWindow.h"
#include "shell/AppState.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

// A record window as the searches see one: the records of a table, shown by ID, found by
// Find in the list it is given.
class StandInRecordWindow : public RecordWindow
{
public:
    StandInRecordWindow(const QString &name, const QString &table, FindRequest::List list, const QStringList &fields)
        : RecordWindow(name, RecordNoun{QStringLiteral("Record")})
    {
        auto *data = new DataControl(this);
        data->setObjectName(QStringLiteral("Data1"));
        auto *id = new QLabel(this);
        id->setObjectName(QStringLiteral("lblDataID"));
        data->bind(id, QStringLiteral("ID"));
        for (const QString &field : fields) {
            if (field.startsWith(QLatin1String("lbl")))
                (new QLabel(QStringLiteral("old"), this))->setObjectName(field);
            else
                (new QLineEdit(QStringLiteral("old"), this))->setObjectName(field);
        }
        declareShown({.table = table, .data = data, .rows = {.table = table}}); // opened as it loads
        declareControls({.find = {.in = list}, .offered = Moves});
    }
};

// The program started on a catalogue (the sample, or one made from the schema and some
// rows), with its main window up; a dialog still shown after its script is unloaded by
// code, as an opener would.
struct SearchFixture : ProgramFixture, DialogScripts
{
    explicit SearchFixture(const QString &rows = QString())
    {
        useCatalog(rows);
        start();
        messages.clear();
        if (!showActive())
            qWarning("the main window did not become active");
    }

    // Shows the dialog that serves the request modally as an opener does and returns it,
    // still loaded when it hid itself, for the answer to be read.
    template<typename T, typename Request>
    T *showModalFor(const Request &request, const std::function<void(T *)> &script)
    {
        scripts[QString::fromLatin1(Request::kWindow)] = [script](Form *f) { script(qobject_cast<T *>(f)); };
        const QPointer<Form> dialog = LoadFor(request);
        if (dialog)
            dialog->ShowModal();
        return qobject_cast<T *>(dialog.data());
    }

    // A record window opened from its Data Entry menu item.
    Form *openFromMenu(const QString &menuItem, const QString &window)
    {
        trigger(menuItem);
        return Forms::runtime().find(window);
    }

    Database &db() const { return App().CatalogDatabase; }
    int count(const QString &sql, const QVariantList &params = {}) const { return db().scalar(sql, params)->toInt(); }

    // A stand-in for a record window that finds in the list: a data control over the table
    // with its ID shown in lblDataID, and the named fields and labels.
    RecordWindow *recordWindow(const QString &name, const QString &table, FindRequest::List list,
                               const QStringList &fields = {})
    {
        auto *w = new StandInRecordWindow(name, table, list, fields);
        w->Show();
        return w;
    }
    // Another program renames the table away, so that nothing can read it.
    bool takeAway(const QString &table) const { return takeTableAway(db().path(), table); }

    static QString shownId(Form *w) { return w->findChild<QLabel *>(QStringLiteral("lblDataID"))->text(); }

    // The lists and searches as the tables of cases name them.
    static FindRequest findIn(const QString &list)
    {
        using List = FindRequest::List;
        const std::map<QString, List> lists{{QStringLiteral("Albums"), List::Albums},
                                            {QStringLiteral("TrackAlbums"), List::TrackAlbums},
                                            {QStringLiteral("Tracks"), List::Tracks},
                                            {QStringLiteral("Artists"), List::Artists},
                                            {QStringLiteral("AlbumsToLend"), List::AlbumsToLend},
                                            {QStringLiteral("AlbumsOnLoan"), List::AlbumsOnLoan}};
        return {lists.at(list)};
    }
    static SoundexRequest soundexOf(const QString &of)
    {
        using Of = SoundexRequest::Of;
        const std::map<QString, Of> searches{{QStringLiteral("Albums"), Of::Albums},
                                             {QStringLiteral("TrackAlbums"), Of::TrackAlbums},
                                             {QStringLiteral("Tracks"), Of::Tracks},
                                             {QStringLiteral("Artists"), Of::Artists}};
        return {searches.at(of)};
    }
};
