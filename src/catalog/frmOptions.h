#pragma once

#include "platform/forms/Form.h"

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The dialog as the Tools menu opens it, as it is.
struct OptionsRequest
{
    static constexpr const char *kWindow = "frmOptions";
};

// Options: the chart displays, the defaults of a new catalogue, the quiz's official mode,
// the artist delete method and the toolbar's size, colour, visibility and side. Choices
// reach the application-wide settings when applied (Apply, OK, or at once while Immediate
// Effect is ticked); the settings file is written by the main window at the end.
class frmOptions : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmOptions";
    frmOptions();

    QTabWidget *tabOptions = nullptr;
    QCheckBox *chkImmediateEffect = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;
    // General
    QCheckBox *chkQuiz = nullptr;
    QCheckBox *chkCatalogs = nullptr;
    QCheckBox *chkMediums = nullptr;
    QGroupBox *Frame4 = nullptr;
    QRadioButton *optGridWeeks = nullptr;
    QRadioButton *optGridDates = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Frame5 = nullptr;
    QRadioButton *optDataEntryWeeks = nullptr;
    QRadioButton *optDataEntryDates = nullptr;
    // Toolbar
    QGroupBox *Frame1 = nullptr;
    QCheckBox *chkToolbarLargeButtons = nullptr;
    QCheckBox *chkToolbarColor = nullptr;
    QCheckBox *chkToolbarVisible = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<QRadioButton *, 4> optToolbarPosition{}; // Top, Left, Right, Bottom
    QPushButton *cmdCustomize = nullptr;
    // Data
    QGroupBox *Frame3 = nullptr;
    QRadioButton *optRestrictedDeletes = nullptr;
    QRadioButton *optCascadingDeletes = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget *addPage(const char *caption);
    void buildGeneralTab();
    void buildToolbarTab();
    void buildDataTab();

    void ApplyOptions();
    void chkImmediateEffect_Click();
    void chkToolbarLargeButtons_Click();
    void chkToolbarColor_Click();
    void chkToolbarVisible_Click();
    void optToolbarPosition_Click(int index);
    void cmdCustomize_Click();
    // A toolbar click: made at once while Immediate Effect is ticked, else left pending.
    void toolbarClick(bool &pending, void (frmOptions::*change)());

    // The toolbar changes, each made through the main window's routines with the menu
    // check mark set to match.
    void applySize();
    void applyColour();
    void applyVisibility();
    void applyPosition(int index);
    int selectedPosition() const;

    // Toolbar changes waiting for Apply or OK.
    bool m_positionPending = false;
    bool m_sizePending = false;
    bool m_colourPending = false;
    bool m_visibilityPending = false;
};
