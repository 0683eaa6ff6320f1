#pragma once

#include "common/DialogScripts.h"
#include "common/ProgramFixture.h"

#include "loans/frmLoans.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/toolbar/IndexedToolbar.h"
#include "shell/AppState.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

inline const QDate kToday(2026, 12, 12);

// The program started on a catalogue (the sample, or one made from the schema and some
// rows) with today fixed at 12/12/2026; a dialog still shown after its script is unloaded
// by code, as its opener would.
struct LoanFixture : ProgramFixture, DialogScripts
{
    explicit LoanFixture(const QString &rows = QString())
    {
        useCatalog(rows);
        start();
        messages.clear();
        DateText::setToday(kToday);
        if (!showActive())
            qWarning("the main window did not become active");
    }

    Database &db() const { return App().CatalogDatabase; }
    QString text(const QString &sql, const QVariantList &params = {}) const
    {
        return db().scalar(sql, params)->toString();
    }
    int count(const QString &sql, const QVariantList &params = {}) const { return db().scalar(sql, params)->toInt(); }

    // Data Entry > Loans.
    frmLoans *openLoans()
    {
        trigger(QStringLiteral("mnuLoans"));
        return qobject_cast<frmLoans *>(Forms::runtime().find(QStringLiteral("frmLoans")));
    }

    // The Data menu's First, Add, Edit, Delete, Confirm, Cancel and Find items, and the
    // toolbar's First, Add New, Edit, Delete, Save, Cancel, Notes and Find buttons:
    // o enabled, f disabled, h hidden.
    QString dataMenu() const
    {
        QString s;
        for (const char *item : {"mnuFirst", "mnuAdd", "mnuEdit", "mnuDelete", "mnuConfirm", "mnuCancel", "mnuFind"}) {
            QAction *a = main()->menuItem(QString::fromLatin1(item));
            s += !a->isVisible() ? u'h' : a->isEnabled() ? u'o' : u'f';
        }
        return s;
    }
    QString recordButtons() const
    {
        QString s;
        for (int k : {15, 8, 9, 10, 11, 12, 13, 20})
            s += main()->toolbar(0)->isButtonEnabled(k) ? u'o' : u'f';
        return s;
    }

    // A click on a row of a grid, as the user makes it.
    static void clickRow(FlexGrid *g, int row)
    {
        g->scrollTo(g->model()->index(row, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 1)).center());
    }
    // The find window's script that chooses the album with that ID.
    static Script chooseAlbum(qint64 id)
    {
        return [id](Form *f) {
            auto *grid = f->findChild<FlexGrid *>(QStringLiteral("Grid1"));
            for (int r = 1; r < grid->rows(); ++r)
                if (grid->rowData(r).toLongLong() == id)
                    clickRow(grid, r);
            f->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        };
    }
    static Script cancel()
    {
        return [](Form *f) { f->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); };
    }
    // The albums a find window offers, by title.
    static Script listInto(QStringList *titles)
    {
        return [titles](Form *f) {
            auto *grid = f->findChild<FlexGrid *>(QStringLiteral("Grid1"));
            for (int r = 1; r < grid->rows(); ++r)
                *titles << grid->textMatrix(r, 1);
        };
    }

    static QStringList lines(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

// Three albums (one with an ampersand in its title) of which two are on loan, the first
// with two notes.
inline QString loanCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz');
        INSERT INTO Medium VALUES ('Compact Disc','CD'), ('Long Play Vinyl','LP');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone');
        INSERT INTO Albums (ID, Title, Artist, Medium, Loan) VALUES
            (1, 'Kind of Blue', 'Miles Davis', 'CD', 1), (2, 'Rock & Roll', 'Nina Simone', 'LP', 1),
            (3, 'Pastel Blues', 'Nina Simone', 'LP', 0), (4, 'Sketches of Spain', 'Miles Davis', 'CD', 0);
        INSERT INTO Loans (Album, Borrower, LoanDate, ExpectedBack) VALUES
            (1, 'Ann', '2026-11-01', '2026-12-24'), (2, 'Bob', '2026-10-05', NULL);
        INSERT INTO LoanNotes (LoanID, Title, Note, DateAdded) VALUES
            (1, 'Lent', 'At the party.', '2026-11-01'), (1, 'Chased', 'Asked for it.', '2026-12-01');
    )");
}

// Albums, none of them on loan.
inline QString noLoans()
{
    return QStringLiteral(R"(
        INSERT INTO Albums (ID, Title, Medium) VALUES (3, 'Pastel Blues', 'LP'), (4, 'Sketches of Spain', 'CD');
    )");
}
