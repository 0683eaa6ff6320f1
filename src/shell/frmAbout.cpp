/*
 * Builds the About dialog and the error dialog, and starts the system information program from the
 * About dialog. The constructor lays out the controls in twips. It wires OK to unload the form and
 * System Info to StartSysInfo. Form_Load then centres the form and writes the version into the
 * title. StartSysInfo asks GetKeyValue for the program in two registry places: first a full path,
 * then a folder plus MSINFO32.EXE. When neither gives a runnable file it shows a message instead.
 */
#include "frmAbout.h"

#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/registry/Registry.h"
#include "shell/Version.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>

frmAbout::frmAbout() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral("About SONDRILLA"));
    setFixedClientSizeTwips(5805, 3690);
    Controls::make<&frmAbout::picIcon>(this, {240, 240, 480, 480});
    picIcon->setPixmap(QIcon(QStringLiteral(":/icons/app.svg")).pixmap(32, 32));
    // The title label is created without geometry; place sets it once the larger font is in.
    Controls::make<&frmAbout::lblTitle>(this, {});
    QFont font = lblTitle->font();
    font.setPointSizeF(9.75);
    lblTitle->setFont(font);
    place(lblTitle, 1125, 240, 3330, 240);
    // The etched rule above the buttons: a grey line with a white one along it.
    auto *rule = Controls::make<QFrame>(this, QStringLiteral("Line1"), {90, 2580, 5625, 30});
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    Controls::make<&frmAbout::cmdOK>(this, {4320, 2730, 1245, 345}, QStringLiteral("OK"));
    cmdOK->setToolTip(QStringLiteral(" Use to Close this Screen "));
    Controls::make<&frmAbout::cmdSysInfo>(this, {4335, 3180, 1245, 345}, QStringLiteral("&System Info..."));
    cmdSysInfo->setToolTip(QStringLiteral(" Use to View your System's Details "));
    // The caption shows whole in the program's font: the button grows to the right as needed.
    const int captionWidth = cmdSysInfo->fontMetrics().horizontalAdvance(QStringLiteral("System Info...")) + 12;
    // The button only grows, never shrinks, and keeps its left edge. The caption is measured
    // without its ampersand, plus 12 pixels of margin, so a caption 90 pixels wide needs at least
    // 102.
    if (cmdSysInfo->width() < captionWidth)
        cmdSysInfo->resize(captionWidth, cmdSysInfo->height());
    Controls::tabChain({cmdOK, cmdSysInfo});
    // OK is both the default and the cancel button, so Enter and Escape both unload the dialog.
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::Form_Load()
{
    CenterForm(this);
    // Each part of the version fills one placeholder in order; major 2, minor 1, patch 0 read
    // "SONDRILLA V.2.1.0".
    lblTitle->setText(QStringLiteral("SONDRILLA V.%1.%2.%3")
                          .arg(SONDRILLA_VERSION_MAJOR)
                          .arg(SONDRILLA_VERSION_MINOR)
                          .arg(SONDRILLA_VERSION_PATCH));
}

namespace {

// A value is read into a buffer of this many bytes; a longer one is not read at all.
constexpr qsizetype kValueBuffer = 1024;

// Gives the size a value takes in storage for the buffer check. Text counts as its local 8-bit
// encoding, so ten ASCII characters count 10. A DWord counts 4, and any other kind counts its raw
// bytes.
qsizetype storedBytes(const Registry::Value &value)
{
    switch (value.type) {
    case Registry::Type::Text: return value.data.toString().toLocal8Bit().size();
    case Registry::Type::DWord: return 4;
    case Registry::Type::Other: return value.data.toByteArray().size();
    }
    // Reached only if the type holds none of the three enumerators.
    return 0;
}

} // namespace

bool frmAbout::GetKeyValue(const QString &root, const QString &keyName, const QString &valueName, QString &out)
{
    // The registry is only read: the key is never opened for writing.
    Registry::Value value;
    // A value that cannot be read, or is longer than the buffer, clears the text and gives false.
    // A 1025-byte value fails here even though it exists.
    if (!Registry::current().read(root, keyName, valueName, &value) || storedBytes(value) > kValueBuffer) {
        out.clear();
        return false;
    }
    switch (value.type) {
    case Registry::Type::Text: {
        QString text = value.data.toString();
        // Only one trailing NUL is removed; text without one is kept whole.
        if (text.endsWith(QChar(0)))
            text.chop(1);
        out = text;
        break;
    }
    // The number is written in upper-case hex behind "&h", so 255 becomes "&hFF".
    case Registry::Type::DWord: out = QStringLiteral("&h") + QString::number(value.data.toUInt(), 16).toUpper(); break;
    // Returns true while leaving out as the caller passed it; in StartSysInfo that is an empty
    // path.
    case Registry::Type::Other: break;
    }
    return true;
}

void frmAbout::StartSysInfo()
{
    const QString root = QStringLiteral("HKEY_LOCAL_MACHINE");
    QString path;
    // A failed first read has already cleared path, so the fallback starts from empty.
    if (!GetKeyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), path)) {
        QString folder;
        if (GetKeyValue(root, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                        folder)) {
            const QString candidate = folder + QStringLiteral("/MSINFO32.EXE");
            // The folder is used only when MSINFO32.EXE is actually a file inside it; otherwise
            // path stays empty.
            if (QFileInfo(candidate).isFile())
                path = candidate;
        }
    }
    // Only an existing program file is started, directly and without a shell.
    const QFileInfo program(path);
    // The tests short-circuit, so startDetached runs only for an existing executable file. A
    // failed start gives the same message as a missing program.
    if (path.isEmpty() || !program.isFile() || !program.isExecutable()
        || !QProcess::startDetached(program.absoluteFilePath(), {})) {
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), Vb::OKOnly, QString());
    }
}

frmError::frmError() : Form(QString::fromLatin1(kName), Kind::Dialog)
{
    setCaption(QStringLiteral(" ERROR!"));
    Controls::make<&frmError::lblError>(this, {75, 75, 5865, 2490});
    lblError->setAutoFillBackground(true);
    lblError->setBackgroundRole(QPalette::Base);
    Controls::make<&frmError::cmdOK>(this, {4500, 2625, 1455, 360}, QStringLiteral("&OK"));
    // OK starts disabled; its click still unloads the form once it is enabled.
    cmdOK->setEnabled(false);
    setFixedClientSizeTwips(6030, 3060);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
}
