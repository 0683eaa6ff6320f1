#pragma once

#include <QString>

struct DbError;

// Message and input boxes. The program shows real dialogs; a test installs a service that
// records each box and answers it from a script.
namespace Vb {
inline constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
// Answers
inline constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace Vb

struct MessageBoxRequest
{
    QString text;  // lines joined with "\n"
    int flags = 0; // buttons | icon | default button
    QString title; // empty: the box is given no title of its own

    int buttons() const { return flags & 0x0f; }
    int icon() const { return flags & 0xf0; }
    int defaultButton() const { return flags & 0xf00; }
};

struct InputBoxRequest
{
    QString prompt;
    QString title;
    QString defaultText;
};

class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual int msgBox(const MessageBoxRequest &request) = 0;
    // The typed text, or an empty text when the user cancels.
    virtual QString inputBox(const InputBoxRequest &request) = 0;

    // The service in use; the program's dialogs unless one is installed.
    static MessageService &current();
    // Installs a service (a test's script); nullptr returns to the dialogs.
    static void install(MessageService *service);
};

// Every box is titled with the product's name unless its caller gives another title; an
// empty title leaves the box without a title of its own.
inline const QString kProductTitle = QStringLiteral("SONDRILLA");

int MsgBox(const QString &text, int flags = Vb::OKOnly, const QString &title = kProductTitle);
QString InputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());
// The catalogue (or the file named, "Quiz") could not be read for what the user asked:
// said so, that an unreadable file is never shown as an empty one.
void TellUnreadable(const DbError &error, const QString &file = QStringLiteral("Catalog"));
// What the program says in place of the engine's words where it knows better why the file
// named could not be read (a table or a field the file lacks); empty where it does not.
// Installed by the main window for as long as it stands.
using UnreadableExplanation = QString (*)(const DbError &error, const QString &file);
void InstallUnreadableExplanation(UnreadableExplanation explain);
// What a window's caption adds while what it shows of the file cannot be read.
QString UnreadableNote(const QString &file = QStringLiteral("Catalog"));
// Why a file could not be read, as the user is told it: a file another program holds is in
// use, not damaged, whatever the engine's own words for its lock; a file deleted or moved
// while it was open is no longer there, named as the file it was ("The Catalog file ...").
QString UnreadableWhy(const DbError &error, const QString &file = QStringLiteral("Catalog"));
