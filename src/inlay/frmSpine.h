#pragma once

#include "platform/forms/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// One line of text for the CD inlay designer: the spine text with its reading direction,
// or the title or artist line. OK hides it; Cancel and the close box put "Cancelled" on
// the Cancel button and hide it; the caller takes the text and direction and unloads it.
class frmSpine : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmSpine";
    frmSpine();

    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtSpine = nullptr;
    QGroupBox *fraOrientation = nullptr;
    QRadioButton *optUp = nullptr;
    QRadioButton *optDown = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The caller's choice before showing it: with the reading direction (outer height 2730
    // twips) or the text box and buttons alone (1950 twips, the buttons moved up).
    void setOrientationOffered(bool offered);
    bool wasCancelled() const { return m_cancelled; }
    // The text as typed, blanks and all, and whether it reads upwards (optUp).
    QString typedText() const;
    bool readsUp() const;

protected:
    // It opens centred over the window it is asked from, in the size its caller gave it.
    void beforeShow() override;
    void Form_QueryUnload(bool &cancel, int unloadMode) override;

private:
    void cmdCancel_Click();

    bool m_cancelled = false; // the caption says so too, but only for the user to see
};
