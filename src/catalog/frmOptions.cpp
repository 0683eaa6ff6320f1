#include "frmOptions.h"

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

const char *const kPositions[4] = {"Top", "Left", "Right", "Bottom"};

template<typename T>
T *control(QWidget *parent, const char *name, const char *caption, int left, int top, int width, int height)
{
    auto *c = new T(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    Form::place(c, left, top, width, height);
    return c;
}

bool itemChecked(MenuItem item) { return MainWindowPort::current().isMenuItemChecked(item); }

void checkItem(MenuItem item, bool checked) { MainWindowPort::current().checkMenuItem(item, checked); }

} // namespace

frmOptions::frmOptions() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" Options"));
    setFixedClientSizeTwips(7230, 5400);
    tabOptions = new QTabWidget(this);
    tabOptions->setObjectName(QStringLiteral("tabOptions"));
    place(tabOptions, 120, 120, 6990, 4440);
    buildGeneralTab();
    buildToolbarTab();
    buildDataTab();
    tabOptions->setCurrentIndex(0);

    chkImmediateEffect = control<QCheckBox>(this, "chkImmediateEffect", "Immediate Effect", 240, 4800, 1935, 255);
    cmdApply = control<QPushButton>(this, "cmdApply", "&Apply", 2520, 4740, 1455, 360);
    cmdOK = control<QPushButton>(this, "cmdOK", "&OK", 4080, 4740, 1455, 360);
    cmdClose = control<QPushButton>(this, "cmdClose", "&Close", 5640, 4740, 1455, 360);
    setCancelButton(cmdClose);

    // Clicks only: the settings shown at activation set no pending change.
    connect(chkImmediateEffect, &QCheckBox::clicked, this, &frmOptions::chkImmediateEffect_Click);
    connect(chkToolbarLargeButtons, &QCheckBox::clicked, this, &frmOptions::chkToolbarLargeButtons_Click);
    connect(chkToolbarColor, &QCheckBox::clicked, this, &frmOptions::chkToolbarColor_Click);
    connect(chkToolbarVisible, &QCheckBox::clicked, this, &frmOptions::chkToolbarVisible_Click);
    for (int i = 0; i < 4; ++i)
        connect(optToolbarPosition[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optToolbarPosition_Click(i); });
    connect(cmdCustomize, &QPushButton::clicked, this, &frmOptions::cmdCustomize_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::ApplyOptions);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        ApplyOptions();
        Unload();
    });
    setCloseButton(cmdClose);
    setWindowMenus(WindowMenus::WhileOpen);
}

QWidget *frmOptions::addPage(const char *caption)
{
    auto *page = new QWidget;
    tabOptions->addTab(page, QString::fromLatin1(caption));
    return page;
}

void frmOptions::buildGeneralTab()
{
    QWidget *page = addPage("General");
    chkQuiz = control<QCheckBox>(page, "chkQuiz", "Official Quiz", 240, 240, 2535, 255);
    chkCatalogs = control<QCheckBox>(page, "chkCatalogs", "Category Defaults", 240, 600, 2535, 255);
    chkMediums = control<QCheckBox>(page, "chkMediums", "Medium Defaults", 240, 960, 2535, 255);
    Frame4 = control<QGroupBox>(page, "Frame4", " Chart Date Displays ", 3000, 120, 3615, 2535);
    optGridWeeks = control<QRadioButton>(Frame4, "optGridWeeks", "Grid Chart Weeks", 240, 360, 3135, 255);
    optGridDates = control<QRadioButton>(Frame4, "optGridDates", "Grid Chart Dates", 240, 720, 3135, 255);
    optGridWeeks->setChecked(true);
    Line1 = new QFrame(Frame4);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    place(Line1, 120, 1155, 3375, 30);
    // A group of its own, so that the entry pair does not clear the grid pair.
    Frame5 = new QFrame(Frame4);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    place(Frame5, 0, 1260, 3615, 975);
    optDataEntryWeeks = control<QRadioButton>(Frame5, "optDataEntryWeeks", "Data Entry Chart Weeks", 240, 120, 3135,
                                              255);
    optDataEntryDates = control<QRadioButton>(Frame5, "optDataEntryDates", "Data Entry Chart Dates", 240, 480, 3135,
                                              255);
    optDataEntryWeeks->setChecked(true);
}

void frmOptions::buildToolbarTab()
{
    QWidget *page = addPage("Toolbar");
    Frame1 = control<QGroupBox>(page, "Frame1", " General ", 240, 120, 3015, 1575);
    chkToolbarLargeButtons = control<QCheckBox>(Frame1, "chkToolbarLargeButtons", "Large Buttons", 240, 360, 2535, 255);
    chkToolbarColor = control<QCheckBox>(Frame1, "chkToolbarColor", "Color", 240, 720, 2535, 255);
    chkToolbarVisible = control<QCheckBox>(Frame1, "chkToolbarVisible", "Visible", 240, 1080, 2535, 255);
    chkToolbarColor->setChecked(true);
    chkToolbarVisible->setChecked(true);
    Frame2 = control<QGroupBox>(page, "Frame2", " Position ", 3480, 120, 3015, 1935);
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(kPositions[i]), Frame2);
        option->setObjectName(QStringLiteral("optToolbarPosition_%1").arg(i));
        place(option, 240, 360 + 360 * i, 2535, 255);
        optToolbarPosition[size_t(i)] = option;
    }
    optToolbarPosition[0]->setChecked(true);
    cmdCustomize = control<QPushButton>(page, "cmdCustomize", "Customi&ze...", 240, 1920, 1695, 360);
}

void frmOptions::buildDataTab()
{
    QWidget *page = addPage("Data");
    Frame3 = control<QGroupBox>(page, "Frame3", " Delete Method ", 240, 120, 3015, 1215);
    optRestrictedDeletes = control<QRadioButton>(Frame3, "optRestrictedDeletes", "Restricted", 240, 360, 2535, 255);
    optCascadingDeletes = control<QRadioButton>(Frame3, "optCascadingDeletes", "Cascading", 240, 720, 2535, 255);
    optRestrictedDeletes->setChecked(true);
}

void frmOptions::Form_Load() { CenterForm(this); }

void frmOptions::Form_Activate()
{
    const AppState &app = App();
    chkToolbarColor->setChecked(itemChecked(MenuItem::Color));
    chkToolbarLargeButtons->setChecked(itemChecked(MenuItem::LargeButtons));
    chkToolbarVisible->setChecked(itemChecked(MenuItem::HideToolbar));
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
    for (int i = 0; i < 4; ++i)
        if (optToolbarPosition[size_t(i)]->isChecked())
            return i;
    return 0;
}

void frmOptions::ApplyOptions()
{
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
    const Place place = index == 1 ? Place::Left : index == 2 ? Place::Right : index == 3 ? Place::Bottom : Place::Top;
    MainWindowPort::current().placeToolbar(place);
}

void frmOptions::applySize()
{
    const bool large = chkToolbarLargeButtons->isChecked();
    MainWindowPort::current().setLargeButtons(large);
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
    if (immediate)
        ApplyOptions();
    cmdOK->setEnabled(!immediate);
    cmdApply->setEnabled(!immediate);
}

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
