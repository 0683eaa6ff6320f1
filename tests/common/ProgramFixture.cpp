#include "ProgramFixture.h"

#include "FileFaults.h"
#include "app/AllWindows.h"
#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

ProgramFixture::ProgramFixture(bool copyShippedFiles)
{
    if (copyShippedFiles) {
        for (const char *name : {"Sample.mdb", "British.mdb", "template.mdb", "wyb.hlp"})
            folder.copyShipped(QString::fromLatin1(name));
    }
    ResetAppState();
    App().ProgramFolder = folder.path();
    NameTheProgram();
    RegisterAllWindows();
    m_main = std::make_unique<frmMain>();
}

ProgramFixture::~ProgramFixture()
{
    m_main.reset();
    Forms::runtime().setModalHook({});
    ResetAppState();
    DateText::setToday(QDate());
}

void ProgramFixture::useCatalog(const QString &rows, int layout)
{
    if (rows.isNull())
        return;
    const QString cat = folder.makeCatalog(QStringLiteral("Test.mdb"), rows, layout);
    writeIni("[Database]\ndbPathAndName=" + cat.toUtf8()
             + "\nQuizdbPathAndName=" + folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n");
}

bool ProgramFixture::start() { return m_main->MDIForm_Load(); }

bool ProgramFixture::showActive()
{
    m_main->show();
    QApplication::setActiveWindow(m_main.get());
    return QTest::qWaitForWindowActive(m_main.get());
}

void ProgramFixture::restart()
{
    m_main.reset();
    ResetAppState();
    App().ProgramFolder = folder.path();
    messages.clear();
    m_main = std::make_unique<frmMain>();
}

void ProgramFixture::trigger(const QString &menuItem) const
{
    QAction *a = m_main->menuItem(menuItem);
    if (a)
        a->trigger();
}

bool ProgramFixture::cancelEntry(bool byAccessKey)
{
    const qsizetype before = messages.shown.size();
    messages.answer(Vb::OK);
    if (byAccessKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    else
        m_main->sendToActiveChild(RecordCommands::Cancel);
    // The access key clicks its button a moment later, as a button pressed shows itself.
    return QTest::qWaitFor([&] { return messages.shown.size() > before; });
}

MessageBoxRequest ProgramFixture::deleteWhileLocked(QAbstractButton *button)
{
    const qsizetype before = messages.shown.size();
    FileFault lock(FileFault::Lock, App().CatalogDatabase);
    if (!lock.isArmed())
        return {};
    messages.answer(Vb::Yes);
    messages.answer(Vb::OK);
    button->click();
    return messages.shown.size() == before + 2 ? messages.shown.last() : MessageBoxRequest();
}

QString ProgramFixture::iniPath() const { return folder.file(QStringLiteral("wyb.ini")); }

QByteArray ProgramFixture::iniContent() const
{
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramFixture::writeIni(const QByteArray &content) const { folder.writeFile(QStringLiteral("wyb.ini"), content); }
