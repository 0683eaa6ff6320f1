/*
 * An options dialog on three tabs whose settings reach the app state and the main window's
 * toolbar. Form_Activate fills the controls from the app state and the main window's menu checks
 * each time the dialog comes forward. ApplyOptions copies the general, chart-date and delete
 * choices back into the app state. Toolbar changes work differently: each click either applies at
 * once, when Immediate Effect is ticked, or raises a pending flag that ApplyOptions consumes, so
 * Apply and OK change only what was clicked. Ticking Immediate Effect applies everything pending
 * and disables Apply and OK.
 */
#include "frmOptions.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MainWindowPort.h"
#include "platform/forms/WindowPlacement.h"
#include "shell/AppState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The order matches the radio buttons and the index applyPosition maps: 0 Top, 1 Left, 2 Right, 3
// Bottom. Form_Activate compares the saved ToolbarPosition text against these.
const char *const kPositions[4] = {"Top", "Left", "Right", "Bottom"};

// The toolbar boxes mirror the main window's menu checks rather than a field of the app state.
bool itemChecked(MenuItem item) { return MainWindowPort::current().isMenuItemChecked(item); }

void checkItem(MenuItem item, bool checked) { MainWindowPort::current().checkMenuItem(item, checked); }

} // namespace

frmOptions::frmOptions() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Options"));
    setFixedClientSizeTwips(7230, 5400);
    Controls::make<&frmOptions::tabOptions>(this, {120, 120, 6990, 4440});
    buildGeneralTab();
    buildToolbarTab();
    buildDataTab();
    // The General tab is shown first.
    tabOptions->setCurrentIndex(0);

    Controls::make<&frmOptions::chkImmediateEffect>(this, {240, 4800, 1935, 255}, "Immediate Effect");
    Controls::make<&frmOptions::cmdApply>(this, {2520, 4740, 1455, 360}, "&Apply");
    Controls::make<&frmOptions::cmdOK>(this, {4080, 4740, 1455, 360}, "&OK");
    Controls::make<&frmOptions::cmdClose>(this, {5640, 4740, 1455, 360}, "&Close");
    // Close is not connected to ApplyOptions, so leaving with it applies nothing that was pending.
    setCancelButton(cmdClose);

    // Clicks only: the settings shown at activation set no pending change.
    connect(chkImmediateEffect, &QCheckBox::clicked, this, &frmOptions::chkImmediateEffect_Click);
    connect(chkToolbarLargeButtons, &QCheckBox::clicked, this, &frmOptions::chkToolbarLargeButtons_Click);
    connect(chkToolbarColor, &QCheckBox::clicked, this, &frmOptions::chkToolbarColor_Click);
    connect(chkToolbarVisible, &QCheckBox::clicked, this, &frmOptions::chkToolbarVisible_Click);
    // Each lambda carries its button's index, so one handler serves all four buttons.
    for (int i = 0; i < 4; ++i)
        connect(optToolbarPosition[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optToolbarPosition_Click(i); });
    connect(cmdCustomize, &QPushButton::clicked, this, &frmOptions::cmdCustomize_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::ApplyOptions);
    // OK applies first and then unloads the dialog.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        ApplyOptions();
        Unload();
    });
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
}

QWidget *frmOptions::addPage(const char *caption)
{
    // The page has no parent until addTab takes it into the tab widget.
    auto *page = new QWidget;
    tabOptions->addTab(page, QString::fromLatin1(caption));
    return page;
}

void frmOptions::buildGeneralTab()
{
    QWidget *page = addPage("General");
    Controls::make<&frmOptions::chkQuiz>(this, {240, 240, 2535, 255, page}, "Official Quiz");
    Controls::make<&frmOptions::chkCatalogs>(this, {240, 600, 2535, 255, page}, "Category Defaults");
    Controls::make<&frmOptions::chkMediums>(this, {240, 960, 2535, 255, page}, "Medium Defaults");
    Controls::make<&frmOptions::Frame4>(this, {3000, 120, 3615, 2535, page}, " Chart Date Displays ");
    Controls::make<&frmOptions::optGridWeeks>(this, {240, 360, 3135, 255, Frame4}, "Grid Chart Weeks");
    Controls::make<&frmOptions::optGridDates>(this, {240, 720, 3135, 255, Frame4}, "Grid Chart Dates");
    // These are starting picks only; Form_Activate replaces each one from the app state.
    optGridWeeks->setChecked(true);
    Controls::make<&frmOptions::Line1>(this, {120, 1155, 3375, 30, Frame4});
    Line1->setFrameShape(QFrame::HLine);
    // A group of its own, so that the entry pair does not clear the grid pair.
    Controls::make<&frmOptions::Frame5>(this, {0, 1260, 3615, 975, Frame4});
    Controls::make<&frmOptions::optDataEntryWeeks>(this, {240, 120, 3135, 255, Frame5}, "Data Entry Chart Weeks");
    Controls::make<&frmOptions::optDataEntryDates>(this, {240, 480, 3135, 255, Frame5}, "Data Entry Chart Dates");
    optDataEntryWeeks->setChecked(true);
}

void frmOptions::buildToolbarTab()
{
    QWidget *page = addPage("Toolbar");
    Controls::make<&frmOptions::Frame1>(this, {240, 120, 3015, 1575, page}, " General ");
    Controls::make<&frmOptions::chkToolbarLargeButtons>(this, {240, 360, 2535, 255, Frame1}, "Large Buttons");
    Controls::make<&frmOptions::chkToolbarColor>(this, {240, 720, 2535, 255, Frame1}, "Color");
    Controls::make<&frmOptions::chkToolbarVisible>(this, {240, 1080, 2535, 255, Frame1}, "Visible");
    // These defaults are also overwritten from the menu checks on activation.
    chkToolbarColor->setChecked(true);
    chkToolbarVisible->setChecked(true);
    Controls::make<&frmOptions::Frame2>(this, {3480, 120, 3015, 1935, page}, " Position ");
    for (int i = 0; i < 4; ++i) {
        // The rows are 360 twips apart inside the Position frame: Top at 360, Left at 720, Right
        // at 1080 and Bottom at 1440.
        Controls::make<&frmOptions::optToolbarPosition>(this, i, {240, 360 + 360 * i, 2535, 255, Frame2},
                                                        QString::fromLatin1(kPositions[i]));
    }
    optToolbarPosition[0]->setChecked(true);
    Controls::make<&frmOptions::cmdCustomize>(this, {240, 1920, 1695, 360, page}, "Customi&ze...");
}

void frmOptions::buildDataTab()
{
    QWidget *page = addPage("Data");
    Controls::make<&frmOptions::Frame3>(this, {240, 120, 3015, 1215, page}, " Delete Method ");
    Controls::make<&frmOptions::optRestrictedDeletes>(this, {240, 360, 2535, 255, Frame3}, "Restricted");
    Controls::make<&frmOptions::optCascadingDeletes>(this, {240, 720, 2535, 255, Frame3}, "Cascading");
    optRestrictedDeletes->setChecked(true);
}

void frmOptions::Form_Load() { CenterForm(this); }

void frmOptions::Form_Activate()
{
    // Runs on every activation, so the controls show the current settings each time the dialog
    // comes forward.
    const AppState &app = App();
    chkToolbarColor->setChecked(itemChecked(MenuItem::Color));
    chkToolbarLargeButtons->setChecked(itemChecked(MenuItem::LargeButtons));
    chkToolbarVisible->setChecked(itemChecked(MenuItem::HideToolbar));
    // A ToolbarPosition that matches none of the four leaves the previously checked button as it
    // was.
    for (int i = 0; i < 4; ++i)
        if (app.ToolbarPosition == QLatin1String(kPositions[i]))
            optToolbarPosition[size_t(i)]->setChecked(true);
    chkQuiz->setChecked(app.OfficialQuizDefault);
    chkCatalogs->setChecked(app.UseCatalogDefaults);
    chkMediums->setChecked(app.UseMediumDefaults);
    (app.GridShowsChartWeek ? optGridWeeks : optGridDates)->setChecked(true);
    (app.EntryShowsChartWeek ? optDataEntryWeeks : optDataEntryDates)->setChecked(true);
    (app.RestrictedDeletes ? optRestrictedDeletes : optCascadingDeletes)->setChecked(true);
}

int frmOptions::selectedPosition() const
{
    // Falls back to 0, that is Top, when no button is checked.
    for (int i = 0; i < 4; ++i)
        if (optToolbarPosition[size_t(i)]->isChecked())
            return i;
    return 0;
}

void frmOptions::ApplyOptions()
{
    // The plain settings are written on every apply; the toolbar changes only when a flag is set.
    AppState &app = App();
    app.GridShowsChartWeek = optGridWeeks->isChecked();
    app.EntryShowsChartWeek = optDataEntryWeeks->isChecked();
    app.RestrictedDeletes = optRestrictedDeletes->isChecked();
    app.UseMediumDefaults = chkMediums->isChecked();
    app.UseCatalogDefaults = chkCatalogs->isChecked();
    app.OfficialQuizDefault = chkQuiz->isChecked();
    // Size before colour: a dialog that changes both ends on the variant of the new size
    // and the new colour.
    if (std::exchange(m_positionPending, false))
        applyPosition(selectedPosition());
    // std::exchange reads each flag and clears it in one step, so a second Apply leaves the
    // toolbar alone until another click.
    if (std::exchange(m_sizePending, false))
        applySize();
    if (std::exchange(m_colourPending, false))
        applyColour();
    if (std::exchange(m_visibilityPending, false))
        applyVisibility();
}

void frmOptions::applyPosition(int index)
{
    using Place = MainWindowPort::ToolbarPlace;
    // For example, index 2 gives Right; any index outside 1 to 3 gives Top.
    const Place place = index == 1 ? Place::Left : index == 2 ? Place::Right : index == 3 ? Place::Bottom : Place::Top;
    MainWindowPort::current().placeToolbar(place);
}

void frmOptions::applySize()
{
    const bool large = chkToolbarLargeButtons->isChecked();
    MainWindowPort::current().setLargeButtons(large);
    // The menu check is kept in step with the toolbar, so Form_Activate reads the same state back.
    checkItem(MenuItem::LargeButtons, large);
}

void frmOptions::applyColour()
{
    const bool colour = chkToolbarColor->isChecked();
    MainWindowPort::current().setColourButtons(colour);
    checkItem(MenuItem::Color, colour);
}

void frmOptions::applyVisibility()
{
    const bool visible = chkToolbarVisible->isChecked();
    MainWindowPort::current().setToolbarShown(visible);
    checkItem(MenuItem::HideToolbar, visible);
    checkItem(MenuItem::ShowToolbar, visible);
}

void frmOptions::chkImmediateEffect_Click()
{
    const bool immediate = chkImmediateEffect->isChecked();
    // Ticking the box applies everything, pending toolbar changes included; clearing it applies
    // nothing.
    if (immediate)
        ApplyOptions();
    // Apply and OK are disabled while changes take effect at once.
    cmdOK->setEnabled(!immediate);
    cmdApply->setEnabled(!immediate);
}

// pending is the flag ApplyOptions will later consume; change is the apply method called when the
// effect is immediate.
void frmOptions::toolbarClick(bool &pending, void (frmOptions::*change)())
{
    if (chkImmediateEffect->isChecked())
        (this->*change)();
    else
        pending = true;
}

void frmOptions::chkToolbarLargeButtons_Click() { toolbarClick(m_sizePending, &frmOptions::applySize); }
void frmOptions::chkToolbarColor_Click() { toolbarClick(m_colourPending, &frmOptions::applyColour); }
void frmOptions::chkToolbarVisible_Click() { toolbarClick(m_visibilityPending, &frmOptions::applyVisibility); }

// The position has a handler of its own because it is given the clicked index; when deferred,
// ApplyOptions reads the checked button instead.
void frmOptions::optToolbarPosition_Click(int index)
{
    if (chkImmediateEffect->isChecked())
        applyPosition(index);
    else
        m_positionPending = true;
}

void frmOptions::cmdCustomize_Click()
{
    // The main window's own command opens the customising of the visible variant, and
    // does nothing while the toolbar is hidden.
    MainWindowPort::current().customizeToolbar();
}
