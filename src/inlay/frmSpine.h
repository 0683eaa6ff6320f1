#pragma once

#include "platform/forms/Asked.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// One line of text for the CD inlay designer, asked afresh each time: the spine text with
// its reading direction (`orientation`), or the title or artist line.
struct SpineTextRequest
{
    static constexpr const char *kWindow = "frmSpine";
    static constexpr bool kAfresh = true;
    bool orientation = false;
    struct Typed
    {
        QString text; // as typed, blanks and all
        bool up = true;
    };
    using Answer = Typed;
};

// One line of text for the CD inlay designer: the spine text with its reading direction,
// or the title or artist line. OK hides it; Cancel and the close box put "Cancelled" on
// the Cancel button and hide it; the caller takes the text and direction and unloads it.
class frmSpine : public AnsweringDialog, public Answers<SpineTextRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = SpineTextRequest::kWindow;
    frmSpine();

    void serve(const SpineTextRequest &request) override { setOrientationOffered(request.orientation); }
    std::optional<SpineTextRequest::Typed> answer() const override { return {{typedText(), readsUp()}}; }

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
    // The text as typed, blanks and all, and whether it reads upwards (optUp).
    QString typedText() const;
    bool readsUp() const;

protected:
    // It opens centred over the window it is asked from, in the size its caller gave it.
    void beforeShow() override;
};
