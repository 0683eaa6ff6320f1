#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/registry/Registry.h"
#include "shell/Version.h"
#include "shell/WindowRoutines.h"
#include "shell/frmAbout.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A registry holding only the values a test puts in it, and noting every read.
class FakeRegistry : public Registry
{
public:
    FakeRegistry() { Registry::install(this); }
    ~FakeRegistry() override { Registry::install(nullptr); }
    bool read(const QString &, const QString &key, const QString &value, Value *out) const override
    {
        reads << key + u'|' + value;
        auto it = values.constFind(key + u'|' + value);
        if (it == values.constEnd())
            return false;
        *out = *it;
        return true;
    }
    QHash<QString, Value> values;
    mutable QStringList reads;
};

const QString kPath = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH");
const QString kFolder = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO");

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void titleCarriesTheBuildsVersion()
    {
        ProgramFixture p;
        p.start();
        bool checked = false;
        Forms::runtime().setModalHook([&](Form *f) {
            auto *about = static_cast<frmAbout *>(f);
            QCOMPARE(about->lblTitle->text(), QStringLiteral("SONDRILLA V.%1.%2.%3")
                                                  .arg(SONDRILLA_VERSION_MAJOR)
                                                  .arg(SONDRILLA_VERSION_MINOR)
                                                  .arg(SONDRILLA_VERSION_PATCH));
            QCOMPARE(f->caption(), QStringLiteral("About SONDRILLA"));
            checked = true;
            QTest::keyClick(about->cmdOK, Qt::Key_Escape); // Esc presses OK
        });
        p.trigger(QStringLiteral("mnuAbout"));
        QVERIFY(checked);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAbout")));
    }

    void closeBoxUnloadsTheDialog()
    {
        ProgramFixture p;
        p.start();
        Forms::runtime().setModalHook([](Form *f) { f->host()->close(); });
        p.trigger(QStringLiteral("mnuAbout"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAbout")));
    }

    void systemInformation_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<int>("reads");
        QTest::newRow("path names a program") << "path" << false << 1;
        QTest::newRow("folder holds the program") << "folder" << false << 2;
        QTest::newRow("folder without it") << "empty folder" << true << 2;
        QTest::newRow("path names a missing file") << "missing path" << true << 1;
        QTest::newRow("path is a number") << "number" << true << 1;
        QTest::newRow("nothing recorded") << "none" << true << 2;
    }

    void systemInformation()
    {
        QFETCH(QString, setup);
        QFETCH(bool, unavailable);
        QFETCH(int, reads);
        ProgramFixture p;
        FakeRegistry registry;
        const QString program = p.folder.writeFile(QStringLiteral("MSINFO32.EXE"), "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (setup == QLatin1String("path"))
            registry.values[kPath] = {Registry::Type::Text, program + QChar(0)}; // a final NUL is dropped
        else if (setup == QLatin1String("folder"))
            registry.values[kFolder] = {Registry::Type::Text, p.folder.path()};
        else if (setup == QLatin1String("empty folder"))
            registry.values[kFolder] = {Registry::Type::Text, QStringLiteral("/nonexistent")};
        else if (setup == QLatin1String("missing path"))
            registry.values[kPath] = {Registry::Type::Text, QStringLiteral("/nonexistent/tool")};
        else if (setup == QLatin1String("number"))
            registry.values[kPath] = {Registry::Type::DWord, 255u};
        frmAbout about;
        about.Load();
        about.cmdSysInfo->click();
        QCOMPARE(registry.reads.size(), reads);
        if (unavailable) {
            QCOMPARE(p.messages.texts(), QStringList{"System Information Is Unavailable At This Time"});
            QCOMPARE(p.messages.shown[0].flags, Vb::OKOnly);
            QVERIFY(p.messages.shown[0].title.isEmpty());
        } else {
            QVERIFY(p.messages.shown.isEmpty());
        }
    }

    void keyValueKinds()
    {
        FakeRegistry registry;
        registry.values[QStringLiteral("K|n")] = {Registry::Type::DWord, 0x2003Fu};
        registry.values[QStringLiteral("K|b")] = {Registry::Type::Other, QByteArray("\x01\x02")};
        QString out = QStringLiteral("kept");
        QVERIFY(frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("n"), out));
        QCOMPARE(out, QStringLiteral("&h2003F"));
        out = QStringLiteral("kept");
        QVERIFY(frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("b"), out));
        QCOMPARE(out, QStringLiteral("kept"));
        QVERIFY(!frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("x"), out));
        QVERIFY(out.isEmpty());

        // A text fills the 1024-byte buffer at most, its final NUL counted; a longer one is
        // not read.
        const QString full(1024, u'p');
        registry.values[QStringLiteral("K|full")] = {Registry::Type::Text, full};
        registry.values[QStringLiteral("K|nul")] = {Registry::Type::Text, full.left(1023) + QChar(0)};
        registry.values[QStringLiteral("K|long")] = {Registry::Type::Text, full + u'p'};
        QVERIFY(frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("full"), out));
        QCOMPARE(out, full);
        QVERIFY(frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("nul"), out));
        QCOMPARE(out, full.left(1023));
        QVERIFY(!frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("long"), out));
        QVERIFY(out.isEmpty());
    }
};

class WindowRoutinesTest : public QObject
{
    Q_OBJECT

private slots:
    void centredOffset_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("window");
        QTest::addColumn<int>("offset");
        QTest::newRow("even") << 15360.0 << 6000.0 << 4680;
        QTest::newRow("odd difference truncates toward zero") << 15360.0 << 15561.0 << -100;
        QTest::newRow("same size") << 15360.0 << 15360.0 << 0;
        QTest::newRow("half rounds to even") << 100.5 << 0.0 << 50;
        QTest::newRow("other half rounds to even") << 101.5 << 0.0 << 51;
    }

    void centredOffset()
    {
        QFETCH(double, screen);
        QFETCH(double, window);
        QFETCH(int, offset);
        QCOMPARE(centeredOffsetTwips(screen, window), offset);
    }

    void mandatoryFieldMessageNamesTheField()
    {
        MessageScript messages;
        MandatoryFieldMessage(QStringLiteral("Title"));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                                                        "The cursor is being returned to the Title Field."));
        QCOMPARE(messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(messages.shown[0].title, QStringLiteral("SONDRILLA"));
    }
};

SONDRILLA_TEST(AboutTest)
SONDRILLA_TEST(WindowRoutinesTest)
#include "AboutTest.moc"
