#include "MessageService.h"

#include "ModalReturn.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Real dialogs, shaped as the program's boxes are described.
class DialogMessageService : public MessageService
{
public:
    int msgBox(const MessageBoxRequest &r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setText(r.text);
        box.setWindowTitle(r.title.isEmpty() ? QApplication::applicationDisplayName() : r.title);
        switch (r.icon()) {
        case Vb::Critical: box.setIcon(QMessageBox::Critical); break;
        case Vb::Question: box.setIcon(QMessageBox::Question); break;
        case Vb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Vb::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        QList<QPair<QMessageBox::StandardButton, int>> buttons;
        switch (r.buttons()) {
        case Vb::OKCancel: buttons = {{QMessageBox::Ok, Vb::OK}, {QMessageBox::Cancel, Vb::Cancel}}; break;
        case Vb::AbortRetryIgnore:
            buttons = {
                {QMessageBox::Abort, Vb::Abort}, {QMessageBox::Retry, Vb::Retry}, {QMessageBox::Ignore, Vb::Ignore}};
            break;
        case Vb::YesNoCancel:
            buttons = {{QMessageBox::Yes, Vb::Yes}, {QMessageBox::No, Vb::No}, {QMessageBox::Cancel, Vb::Cancel}};
            break;
        case Vb::YesNo: buttons = {{QMessageBox::Yes, Vb::Yes}, {QMessageBox::No, Vb::No}}; break;
        case Vb::RetryCancel: buttons = {{QMessageBox::Retry, Vb::Retry}, {QMessageBox::Cancel, Vb::Cancel}}; break;
        default: buttons = {{QMessageBox::Ok, Vb::OK}}; break;
        }
        for (const auto &b : buttons)
            box.addButton(b.first);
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

MessageService *&installed()
{
    static MessageService *service = nullptr;
    return service;
}

} // namespace

MessageService &MessageService::current()
{
    static DialogMessageService dialogs;
    return installed() ? *installed() : dialogs;
}

void MessageService::install(MessageService *service) { installed() = service; }

int MsgBox(const QString &text, int flags, const QString &title)
{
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

namespace {
UnreadableExplanation &explanation()
{
    static UnreadableExplanation explain = nullptr;
    return explain;
}
} // namespace

void InstallUnreadableExplanation(UnreadableExplanation explain) { explanation() = explain; }

void TellUnreadable(const DbError &error, const QString &file)
{
    const QString explained = explanation() ? explanation()(error, file) : QString();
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
