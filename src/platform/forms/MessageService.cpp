/*
 * Message and input boxes go through one replaceable service: MsgBox and InputBox hold a
 * ModalReturn for the whole box and pass a request to MessageService::current(). Unless a test has
 * installed its own service, the current one is a built-in dialog service that maps the Vb flag
 * codes onto toolkit buttons and icons and maps the clicked button back to a Vb answer.
 * TellUnreadable builds the "could not be read" box from the main window's installed explanation,
 * falling back to UnreadableWhy.
 */
#include "MessageService.h"

#include "ModalReturn.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The service used when none is installed; each request opens a real modal dialog over the active
// window.
class DialogMessageService : public MessageService
{
public:
    int msgBox(const MessageBoxRequest &r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(r.text);
        box.setWindowTitle(r.title.isEmpty() ? QApplication::applicationDisplayName() : r.title);
        // By the icon codes, none to Information.
        static const QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                                   QMessageBox::Warning, QMessageBox::Information};
        // Icon codes step by 16, so dividing by Critical gives the table index: Exclamation 48 /
        // 16 = 3, Warning; 0 gives NoIcon; any code above Information (80, for instance) also gets
        // NoIcon.
        box.setIcon(r.icon() <= Vb::Information ? kIcons[r.icon() / Vb::Critical] : QMessageBox::NoIcon);
        // By the button codes, OKOnly to RetryCancel.
        static const QList<QPair<QMessageBox::StandardButton, int>> kButtons[] = {
            {{QMessageBox::Ok, Vb::OK}},
            {{QMessageBox::Ok, Vb::OK}, {QMessageBox::Cancel, Vb::Cancel}},
            {{QMessageBox::Abort, Vb::Abort}, {QMessageBox::Retry, Vb::Retry}, {QMessageBox::Ignore, Vb::Ignore}},
            {{QMessageBox::Yes, Vb::Yes}, {QMessageBox::No, Vb::No}, {QMessageBox::Cancel, Vb::Cancel}},
            {{QMessageBox::Yes, Vb::Yes}, {QMessageBox::No, Vb::No}},
            {{QMessageBox::Retry, Vb::Retry}, {QMessageBox::Cancel, Vb::Cancel}},
        };
        // Button codes 6 to 15, which the mask still lets through, fall back to a lone OK.
        const auto &buttons = kButtons[r.buttons() <= Vb::RetryCancel ? r.buttons() : Vb::OKOnly];
        for (const auto &b : buttons)
            box.addButton(b.first);
        // Each DefaultButton step is 256, so DefaultButton2 gives index 1; YesNo with
        // DefaultButton3 gives 2, which is past its two buttons, and the box keeps its own
        // default.
        const int defaultIndex = r.defaultButton() / 256;
        if (defaultIndex < buttons.size())
            box.setDefaultButton(buttons[defaultIndex].first);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const auto &b : buttons)
            if (b.first == clicked)
                return b.second;
        // Closed without a button: the cancel answer where there is one.
        return buttons.size() == 1 ? buttons.first().second : buttons.last().second;
    }

    QString inputBox(const InputBoxRequest &r) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(),
                                                   r.title.isEmpty() ? QApplication::applicationDisplayName() : r.title,
                                                   r.prompt, QLineEdit::Normal, r.defaultText, &ok);
        return ok ? text : QString();
    }
};

// Not owned here; installing nullptr goes back to the dialogs.
MessageService *g_installed = nullptr;
UnreadableExplanation g_explanation = nullptr;

} // namespace

MessageService &MessageService::current()
{
    // Built on first use and kept for the program's life, so a reference to it stays good after
    // install().
    static DialogMessageService dialogs;
    return g_installed ? *g_installed : dialogs;
}

void MessageService::install(MessageService *service) { g_installed = service; }

int MsgBox(const QString &text, int flags, const QString &title)
{
    // Held across the box, so the window that was active gets the keyboard back once it closes.
    const ModalReturn back;
    return MessageService::current().msgBox({text, flags, title});
}

QString UnreadableWhy(const DbError &error, const QString &file)
{
    if (error.number == DbError::FileGone)
        return QStringLiteral(
                   "The %1 file \"%2\" is no longer there: it has been deleted or moved since it was opened.")
            .arg(file, error.path);
    return error.number == DbError::Locked
               ? QStringLiteral("It is in use by another program; try again when it is closed.")
               : error.text;
}

void InstallUnreadableExplanation(UnreadableExplanation explain) { g_explanation = explain; }

void TellUnreadable(const DbError &error, const QString &file)
{
    // An empty explanation, or none installed, falls back to the general reason.
    const QString explained = g_explanation ? g_explanation(error, file) : QString();
    MsgBox(QStringLiteral("The %1 could not be read:\n").arg(file)
               + (explained.isEmpty() ? UnreadableWhy(error, file) : explained),
           Vb::Exclamation | Vb::OKOnly);
}

QString UnreadableNote(const QString &file) { return QStringLiteral(" - (the %1 cannot be read)").arg(file); }

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const ModalReturn back;
    return MessageService::current().inputBox({prompt, title, defaultText});
}
