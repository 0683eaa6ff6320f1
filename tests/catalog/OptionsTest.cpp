/*
 * Opens the Options dialog from the menu and checks that it shows the settings in force. It also
 * checks that choices reach App() only through OK or Apply, or at once while Immediate Effect is
 * ticked, and that toolbar changes follow the same rule. OptionsFixture::options drives frmOptions
 * in the same way as the other fixtures. toolbarState packs the shown toolbar variant, its side
 * and four menu check marks into one string, so a single comparison covers the whole toolbar. The
 * settings file is read before and after the main window closes, to show that the dialog itself
 * writes nothing.
 */
#include "CatalogFixture.h"
#include "common/TestMain.h"

#include "catalog/frmOptions.h"
#include "platform/forms/MessageService.h"
#include "platform/toolbar/IndexedToolbar.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

struct OptionsFixture : CatalogFixture
{
    bool options(const std::function<void(frmOptions *)> &script)
    {
        return drive<frmOptions>([this] { trigger(QStringLiteral("mnuOptions")); }, script);
    }
    // Indexes from 0 to 3 of the toolbar variants that are not hidden: one index in every state
    // these tests expect, and none once the toolbar is hidden.
    QList<int> shownVariants() const
    {
        QList<int> shown;
        for (int i = 0; i < 4; ++i)
            if (!main()->toolbar(i)->isHidden())
                shown << i;
        return shown;
    }
    bool checked(const char *item) const { return main()->menuItem(QString::fromLatin1(item))->isChecked(); }
    // The toolbar as the user sees it: variants shown, side, and the four check marks.
    QString toolbarState() const
    {
        QStringList shown;
        for (int v : shownVariants())
            shown << QString::number(v);
        auto mark = [this](const char *item) { return checked(item) ? QStringLiteral("on") : QStringLiteral("off"); };
        // For example, variant 0 at Top with colour on and small buttons gives '0 Top color=on
        // large=off shown=on/on'; a hidden toolbar leaves the first field empty, so the string
        // starts with a blank.
        return QStringLiteral("%1 %2 color=%3 large=%4 shown=%5/%6")
            .arg(shown.join(u','), App().ToolbarPosition, mark("mnuColor"), mark("mnuLargeButtons"),
                 mark("mnuHideToolbar"), mark("mnuShowToolbar"));
    }
};

} // namespace

class OptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogShowsTheSettingsInForce()
    {
        OptionsFixture p;
        AppState &app = App();
        app.RestrictedDeletes = false;
        app.GridShowsChartWeek = true;
        app.EntryShowsChartWeek = false;
        app.UseCatalogDefaults = false;
        app.UseMediumDefaults = true;
        app.OfficialQuizDefault = false;
        // The toolbar is moved left and enlarged through the main window first, so the dialog must
        // reflect state changed outside it.
        p.trigger(QStringLiteral("mnuToolbarLeft"));
        p.main()->mnuLargeButtons_Click();
        const QString toolbar = p.toolbarState();
        QVERIFY(p.options([&](frmOptions *d) {
            QCOMPARE(d->tabOptions->currentIndex(), 0);
            QCOMPARE(d->tabOptions->tabText(1), QStringLiteral("Toolbar"));
            // RestrictedDeletes false shows as the cascading option.
            QVERIFY(d->optCascadingDeletes->isChecked());
            QVERIFY(d->optGridWeeks->isChecked());
            QVERIFY(d->optDataEntryDates->isChecked());
            QVERIFY(!d->chkCatalogs->isChecked());
            QVERIFY(d->chkMediums->isChecked());
            QVERIFY(!d->chkQuiz->isChecked());
            // Position index 1 stands for Left, as the expected string at the end confirms.
            QVERIFY(d->optToolbarPosition[1]->isChecked());
            QVERIFY(d->chkToolbarLargeButtons->isChecked());
            QVERIFY(d->chkToolbarColor->isChecked());
            QVERIFY(d->chkToolbarVisible->isChecked());
            QVERIFY(!d->chkImmediateEffect->isChecked());
            d->cmdOK->click();
        }));
        // OK with nothing changed leaves every setting and the toolbar as they were.
        QVERIFY(!app.RestrictedDeletes);
        QVERIFY(app.GridShowsChartWeek && !app.EntryShowsChartWeek);
        QVERIFY(!app.UseCatalogDefaults && app.UseMediumDefaults && !app.OfficialQuizDefault);
        QCOMPARE(p.toolbarState(), toolbar);
        QCOMPARE(toolbar, QStringLiteral("1 Left color=on large=on shown=on/on"));
    }

    void choicesAreStoredOnlyWhenApplied_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << "cmdOK" << true;
        QTest::newRow("Apply, then Close") << "cmdApply" << true;
        QTest::newRow("Close") << "cmdClose" << false;
    }

    void choicesAreStoredOnlyWhenApplied()
    {
        QFETCH(QString, button);
        QFETCH(bool, stored);
        OptionsFixture p;
        QVERIFY(p.options([&](frmOptions *d) {
            // Each click flips a setting from the fixture's value, so when stored is true every
            // value checked below is the opposite of that value.
            d->optCascadingDeletes->click();
            d->optGridWeeks->click();
            d->optDataEntryWeeks->click();
            d->chkCatalogs->click();
            d->chkMediums->click();
            d->chkQuiz->click();
            // The button is found by its object name, taken from the data row.
            d->findChild<QPushButton *>(button)->click();
            if (button == QLatin1String("cmdApply"))
                d->cmdClose->click();
            QVERIFY(!d->isLoaded());
        }));
        const AppState &app = App();
        QCOMPARE(app.RestrictedDeletes, !stored);
        QCOMPARE(app.GridShowsChartWeek, stored);
        QCOMPARE(app.EntryShowsChartWeek, stored);
        QCOMPARE(app.UseCatalogDefaults, !stored);
        QCOMPARE(app.UseMediumDefaults, !stored);
        QCOMPARE(app.OfficialQuizDefault, !stored);

        // The dialog wrote no file; the settings reach wyb.ini when the program ends.
        const QByteArray before = p.iniContent();
        // Before the close, the file still holds the old delete type.
        QVERIFY(before.contains("DeleteType=Restricted\n"));
        // The question the close asks is answered Yes.
        p.messages.answer(Vb::Yes);
        p.main()->close();
        const QByteArray after = p.iniContent();
        // Each changed setting appears in the written file only when the dialog stored it.
        for (const char *line : {"DeleteType=Cascading\n", "GridChartDate=F\n", "EntryChartDate=F\n",
                                 "CatalogDefaults=False\n", "MediumDefaults=False\n", "OfficialQuiz=False\n"})
            QCOMPARE(after.contains(line), stored);
    }

    void toolbarChangesWaitForApply()
    {
        OptionsFixture p;
        const QString before = p.toolbarState();
        QCOMPARE(before, QStringLiteral("0 Top color=on large=off shown=on/on"));
        auto changeAll = [](frmOptions *d) {
            d->tabOptions->setCurrentIndex(1);
            d->chkToolbarLargeButtons->click();
            d->chkToolbarColor->click();
            d->optToolbarPosition[3]->click();
            d->chkToolbarVisible->click();
        };
        QVERIFY(p.options([&](frmOptions *d) {
            changeAll(d);
            // While the dialog is open, the clicks alone leave the toolbar unchanged.
            QCOMPARE(p.toolbarState(), before);
            d->cmdClose->click(); // discards them
        }));
        QCOMPARE(p.toolbarState(), before);

        QVERIFY(p.options([&](frmOptions *d) {
            changeAll(d);
            d->cmdApply->click();
            // Apply keeps the dialog open.
            QVERIFY(d->isLoaded());
        }));
        // Size before colour: the hidden toolbar comes back large and monochrome.
        QCOMPARE(p.toolbarState(), QStringLiteral(" Bottom color=off large=on shown=off/off"));
        QVERIFY(!App().ToolbarVisible);
        QCOMPARE(App().ToolbarVariant, 3);
        QVERIFY(p.checked("mnuToolbarBottom"));
    }

    void immediateEffectAppliesAtOnce()
    {
        OptionsFixture p;
        QVERIFY(p.options([&](frmOptions *d) {
            d->chkQuiz->click(); // a choice made before the box is ticked
            d->chkImmediateEffect->click();
            // Ticking the box stores the quiz choice made before it, and OK and Apply are disabled
            // while it stays ticked.
            QVERIFY(!App().OfficialQuizDefault);
            QVERIFY(!d->cmdOK->isEnabled() && !d->cmdApply->isEnabled());
            d->chkToolbarColor->click();
            d->optToolbarPosition[2]->click();
            // Toolbar changes show at once while the box is ticked.
            QCOMPARE(p.toolbarState(), QStringLiteral("2 Right color=off large=off shown=on/on"));
            d->chkCatalogs->click(); // no longer stored: OK and Apply are off
            d->chkImmediateEffect->click();
            // Unticking the box enables OK and Apply again.
            QVERIFY(d->cmdOK->isEnabled() && d->cmdApply->isEnabled());
            d->cmdClose->click();
        }));
        // The catalog defaults click was never stored before Close, so that setting keeps the
        // fixture's value, while the toolbar keeps the changes made at once.
        QVERIFY(App().UseCatalogDefaults);
        QCOMPARE(p.toolbarState(), QStringLiteral("2 Right color=off large=off shown=on/on"));
    }

    void customizeOpensOnlyOnAShownToolbar_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("shown") << false;
        QTest::newRow("hidden") << true;
    }

    void customizeOpensOnlyOnAShownToolbar()
    {
        QFETCH(bool, hidden);
        OptionsFixture p;
        // In the hidden case this menu item hides the toolbar before the dialog opens.
        if (hidden)
            p.trigger(QStringLiteral("mnuShowToolbar"));
        bool opened = false;
        bool looked = false;
        QVERIFY(p.options([&](frmOptions *d) {
            // Queued before the click, it runs inside a modal Customize dialog's event loop if one
            // opens, or after the click returns if none does; it closes any dialog it finds.
            QTimer::singleShot(0, d, [&opened, &looked] {
                looked = true;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *dialog = qobject_cast<QDialog *>(w);
                        dialog && dialog->isVisible() && dialog->windowTitle() == QLatin1String("Customize Toolbar")) {
                        opened = true;
                        dialog->reject();
                    }
            });
            d->cmdCustomize->click();
            QTRY_VERIFY(looked); // inside the Customize dialog, or after the click when none came
        }));
        QCOMPARE(opened, !hidden);
    }
};

SONDRILLA_TEST(OptionsTest)
#include "OptionsTest.moc"
