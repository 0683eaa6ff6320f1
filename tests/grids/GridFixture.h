#pragma once

#include "common/ProgramFixture.h"

#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>

// The program started on a catalogue (the sample, or one made from the schema and some
// rows) with its main window up and active. Modal windows are answered by scripts named
// after them: a script runs once its window is up; a window still shown after its script
// is left to its opener.
struct GridFixture : ProgramFixture
{
    using Script = std::function<void(Form *)>;

    explicit GridFixture(const QString &rows = QString())
    {
        if (!rows.isNull()) {
            const QString cat = folder.makeCatalog(QStringLiteral("Test.mdb"), rows);
            writeIni("[Database]\ndbPathAndName=" + cat.toUtf8() + "\nQuizdbPathAndName="
                     + folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n");
        }
        start();
        messages.clear();
        main()->show();
        QApplication::setActiveWindow(main());
        if (!QTest::qWaitForWindowActive(main()))
            qWarning("the main window did not become active");
        Forms::runtime().setModalHook([this](Form *f) {
            const auto it = scripts.find(f->name());
            if (it == scripts.end())
                return;
            ++ran[f->name()];
            it->second(f);
        });
    }
    ~GridFixture() { Forms::runtime().setModalHook({}); }

    // A grid window opened from its Grids menu item; nullptr when it did not stay open.
    template <typename T>
    T *open(const char *menuItem)
    {
        trigger(QString::fromLatin1(menuItem));
        return qobject_cast<T *>(Forms::runtime().activeChild());
    }

    Database &db() const { return App().CatalogDatabase; }

    // Scripts for the shared dialogs, by their controls' names.
    void selectWith(const QString &dialog, const std::function<void(Form *)> &fill)
    {
        scripts[dialog] = [fill](Form *d) {
            fill(d);
            d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        };
    }
    void cancel(const QString &dialog, const char *button)
    {
        scripts[dialog] = [button](Form *d) { d->findChild<QAbstractButton *>(QString::fromLatin1(button))->click(); };
    }
    void sortBy(const QString &key, bool ascending)
    {
        scripts[QStringLiteral("frmSort")] = [key, ascending](Form *d) {
            d->findChild<QComboBox *>(QStringLiteral("cboSort1"))->setEditText(key);
            d->findChild<QRadioButton *>(ascending ? QStringLiteral("optAsc1") : QStringLiteral("optDesc1"))->setChecked(true);
            d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        };
    }
    // Answers the search dialog with an item and a value; records the items it offered.
    void searchFor(const QString &item, const QString &value)
    {
        scripts[QStringLiteral("frmSGrid")] = [this, item, value](Form *d) {
            auto *list = d->findChild<QComboBox *>(QStringLiteral("cboSearchField"));
            offered.clear();
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            chosenAtOpen = list->currentText();
            searchCaption = d->caption();
            list->setEditText(item);
            d->findChild<QLineEdit *>(QStringLiteral("txtCriteria"))->setText(value);
            d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        };
    }

    std::map<QString, Script> scripts;
    std::map<QString, int> ran;
    QStringList offered;
    QString chosenAtOpen;
    QString searchCaption;
};

inline QStringList gridRow(const FlexGrid *g, int row)
{
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->textMatrix(row, c);
    return cells;
}

inline QStringList entries(const QComboBox *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

inline QStringList gridColumn(const FlexGrid *g, int col)
{
    QStringList cells;
    for (int r = 1; r < g->rows(); ++r)
        cells << g->textMatrix(r, col);
    return cells;
}
