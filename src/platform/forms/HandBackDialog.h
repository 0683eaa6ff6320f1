#pragma once

#include "Asked.h"
#include "Form.h"

#include <QAbstractButton>
#include <QPointer>

#include <optional>

// How the modal dialogs of searching and selecting return to their opener: they hide,
// never unload themselves, and a cancellation is told by one button's caption alone. The
// opener asks the dialog whether it was cancelled when its modal show returns, takes the
// answer the dialog hands back only when it was not, and unloads the dialog in both cases.
namespace HandBack {

inline const QString &kCancelled = AnsweringDialog::kCancelled;

} // namespace HandBack

// A dialog that hands back by hiding. Its hand-back button (also pressed by Esc) and its
// close box write "Cancelled" on that button and hide the dialog; an unload asked for by
// code (the opener's) goes through.
class HandBackDialog : public Form
{
    Q_OBJECT

public:
    explicit HandBackDialog(const QString &name) : Form(name, Kind::Dialog) {}

    // "Cancelled" on the hand-back button, then hidden.
    void handBackCancelled();
    // The opener's test, once the modal show has returned.
    bool wasCancelled() const { return m_handBack && m_handBack->text() == HandBack::kCancelled; }
    // The record the user chose, handed back by ID: the opener reads it once the modal show
    // has returned, and never reads the dialog's controls for it. None when nothing was.
    std::optional<qint64> chosenId() const { return m_chosen; }

protected:
    void setHandBackButton(QAbstractButton *button);
    // Hands the chosen record's ID back, then hides.
    void handBackChosen(qint64 id);
    // The control that has the focus when the dialog comes up.
    void setFirstFocus(QWidget *control) { m_firstFocus = control; }
    void Form_Activate() override;
    // Whether the close box hands back (the find window does so in one mode only).
    virtual bool handsBack() const { return true; }
    void Form_QueryUnload(bool &cancel, int unloadMode) override;

private:
    QPointer<QAbstractButton> m_handBack;
    QPointer<QWidget> m_firstFocus;
    std::optional<qint64> m_chosen;
};
