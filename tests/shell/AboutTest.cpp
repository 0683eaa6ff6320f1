/*
 * Tests the About dialog and the window-placement routines. AboutTest checks the title and
 * caption, and checks that both Esc and the close box unload the dialog. It also checks how the
 * System Information button looks up its program through FakeRegistry, and how
 * frmAbout::GetKeyValue turns each kind of value into text. WindowRoutinesTest checks
 * centeredOffsetTwips on its own, then compares the places of child windows, an oversized window
 * and a dialog against centredPlace, which recomputes the rule from the primary screen's size.
 */
#include "SampleProgram.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"

#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/registry/Registry.h"
#include "shell/Version.h"
#include "shell/frmAbout.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// A registry holding only the values a test puts in it, and noting every read.
class FakeRegistry : public Registry
{
public:
    // The fake is installed in the constructor and removed in the destructor, so it serves reads
    // for exactly as long as the local lives in each test.
    FakeRegistry() { Registry::install(this); }
    ~FakeRegistry() override { Registry::install(nullptr); }
    // Looks up key|value in values and ignores the root argument. Every attempt, found or not, is
    // appended to reads, which is mutable because read is const.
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

// Keys into FakeRegistry::values, in the same key|value form that read builds.
const QString kPath = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH");
const QString kFolder = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO");

// Where the centring rule puts a window of this outer size, in pixels: counted from the
// screen's size; inside the main window no edge goes above or left of its inner area.
QPoint centredPlace(const Form *w, bool keepTopLeftVisible)
{
    // The screen size is taken in pixels and turned into twips, so it can be compared with window
    // sizes, which are kept in twips.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    int left = centeredOffsetTwips(Twips::fromPx(screen.width()), w->widthTwips());
    // The top is raised 300 twips above the centred offset.
    int top = centeredOffsetTwips(Twips::fromPx(screen.height()), w->heightTwips()) - 300;
    // The tests pass true for child windows and false for a dialog or for the raw rule. With
    // false, a negative place is kept as it is.
    if (keepTopLeftVisible) {
        left = qMax(0, left);
        top = qMax(0, top);
    }
    return QPoint(Twips::toPx(left), Twips::toPx(top));
}

// A child window of the size it is made with, centred as it loads, as the program's own do.
class SizedWindow : public Form
{
public:
    SizedWindow(int width, int height) : Form(QStringLiteral("SizedWindow")), m_width(width), m_height(height) {}

protected:
    void Form_Load() override
    {
        // The given width and height are outer sizes, so the border allowance is taken off to get
        // the client size. CenterForm runs after sizing, so it centres the final size.
        setFixedClientSizeTwips(m_width - kBorderWidthTwips, m_height - kBorderHeightTwips);
        CenterForm(this);
    }

private:
    int m_width;
    int m_height;
};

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
            // The version numbers come from the build's SONDRILLA_VERSION_MAJOR, MINOR and PATCH
            // macros.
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
        // Closing the host window, instead of pressing a button, must also unload the form.
        Forms::runtime().setModalHook([](Form *f) { f->host()->close(); });
        p.trigger(QStringLiteral("mnuAbout"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAbout")));
    }

    void systemInformation_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<int>("reads");
        // reads counts lookups. The path entry is read first, and the folder entry is read only
        // when no path is recorded. That is why every setup with a path, valid or not, stops at
        // one read.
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
        // A small shell script stands in as the program under that name and is made executable by
        // its owner, so a lookup that finds it finds a runnable file.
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
            // The unavailable message carries only OKOnly and an empty title.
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
        QVERIFY(
            frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("n"), out));
        // A DWord comes back as hex with the &h prefix: 0x2003F gives &h2003F.
        QCOMPARE(out, QStringLiteral("&h2003F"));
        out = QStringLiteral("kept");
        QVERIFY(
            frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("b"), out));
        // An Other-kind value is reported as found but leaves out untouched.
        QCOMPARE(out, QStringLiteral("kept"));
        QVERIFY(!frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("x"),
                                       out));
        // A missing value returns false and empties out.
        QVERIFY(out.isEmpty());

        // A text fills the 1024-byte buffer at most, its final NUL counted; a longer one is
        // not read.
        const QString full(1024, u'p');
        registry.values[QStringLiteral("K|full")] = {Registry::Type::Text, full};
        registry.values[QStringLiteral("K|nul")] = {Registry::Type::Text, full.left(1023) + QChar(0)};
        registry.values[QStringLiteral("K|long")] = {Registry::Type::Text, full + u'p'};
        QVERIFY(frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("full"),
                                      out));
        QCOMPARE(out, full);
        QVERIFY(frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"), QStringLiteral("nul"),
                                      out));
        QCOMPARE(out, full.left(1023));
        QVERIFY(!frmAbout::GetKeyValue(QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("K"),
                                       QStringLiteral("long"), out));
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
        // (15360 − 6000) / 2 = 4680.
        QTest::newRow("even") << 15360.0 << 6000.0 << 4680;
        // (15360 − 15561) / 2 = −100.5, which truncates toward zero to −100.
        QTest::newRow("odd difference truncates toward zero") << 15360.0 << 15561.0 << -100;
        QTest::newRow("same size") << 15360.0 << 15360.0 << 0;
        // Sizes are rounded half to even before halving: 100.5 becomes 100, giving 50, while 101.5
        // becomes 102, giving 51.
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

    // Each window opened from its menu stands where the rule puts it, counted from the
    // screen, whether the main window is smaller or larger than the screen.
    void childWindowsOpenWhereTheRulePutsThem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("albums") << "mnuAlbums"
                                << "frmAlbumEntry";
        QTest::newRow("artists") << "mnuArtists"
                                 << "frmArtists";
        QTest::newRow("loans") << "mnuLoans"
                               << "frmLoans";
        QTest::newRow("tracks") << "mnuTracks"
                                << "frmTracksEntry";
        QTest::newRow("quiz") << "mnuStartQuiz"
                              << "frmQuiz";
        QTest::newRow("tape inlay") << "mnuInlayMaker"
                                    << "frmInlay";
        QTest::newRow("album grid") << "mnuAlbumGrid"
                                    << "frmAGrid";
        QTest::newRow("album view") << "mnuViewAlbums"
                                    << "frmAlbumView";
        QTest::newRow("calculator") << "mnuCalculator"
                                    << "frmCalculator";
    }

    void childWindowsOpenWhereTheRulePutsThem()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        SampleProgram p;
        p.showActive();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // The main window is tried at three fifths and at three halves of the screen. The expected
        // place is worked out from the screen alone, so it does not depend on the main window's
        // size.
        for (const QSize mainSize : {screen * 3 / 5, screen * 3 / 2}) {
            p.main()->resize(mainSize);
            QCoreApplication::processEvents();
            p.trigger(item);
            QCoreApplication::processEvents();
            Form *w = Forms::runtime().activeChild();
            QVERIFY(w);
            QCOMPARE(w->objectName(), window);
            const QPoint place = centredPlace(w, true);
            // The place must be positive on both axes, so the clamp in centredPlace plays no part
            // in this check.
            QVERIFY2(place.x() > 0 && place.y() > 0, "the rule puts this window away from the corner");
            QCOMPARE(w->host()->pos(), place);
            // leftTwips reports the same left edge in twips.
            QCOMPARE(w->leftTwips(), Twips::fromPx(place.x()));
            // Every window is closed before the next size, so activeChild is always the window
            // just opened.
            p.closeAll();
        }
    }

    // A window wider or taller than the screen keeps its top left in sight in the main
    // window; the other edge stands where the rule puts it.
    void aWindowLargerThanTheScreenKeepsItsTopLeftInSight_data()
    {
        QTest::addColumn<double>("widthPerScreen");
        QTest::addColumn<double>("heightPerScreen");
        QTest::newRow("wider") << 1.25 << 0.5;
        QTest::newRow("taller") << 0.5 << 1.1;
        QTest::newRow("both") << 1.5 << 1.5;
    }

    void aWindowLargerThanTheScreenKeepsItsTopLeftInSight()
    {
        QFETCH(double, widthPerScreen);
        QFETCH(double, heightPerScreen);
        SampleProgram p;
        p.showActive();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Each size is the screen's size in twips times a fraction, and at least one fraction is
        // above 1, so the raw rule goes negative on that axis.
        auto *w = new SizedWindow(int(Twips::fromPx(screen.width()) * widthPerScreen),
                                  int(Twips::fromPx(screen.height()) * heightPerScreen));
        w->Show();
        QCoreApplication::processEvents();
        QCOMPARE(Forms::runtime().activeChild(), w);
        const QPoint rule = centredPlace(w, false);
        QVERIFY(rule.x() < 0 || rule.y() < 0);
        // The window stands at the clamped place, with its top left inside the MDI area's
        // viewport.
        QCOMPARE(w->host()->pos(), centredPlace(w, true));
        QVERIFY(Forms::runtime().mdiArea()->viewport()->rect().contains(w->host()->geometry().topLeft()));
    }

    // A dialog stands on the screen where the rule puts it, above the middle.
    void aDialogOpensWhereTheRulePutsIt()
    {
        SampleProgram p;
        p.showActive();
        p.main()->resize(QGuiApplication::primaryScreen()->geometry().size() / 2);
        QPoint place;
        QPoint rule;
        Forms::runtime().setModalHook([&](Form *f) {
            place = f->host()->pos();
            rule = centredPlace(f, false);
            f->Unload();
        });
        p.trigger(QStringLiteral("mnuAbout"));
        // A null rule would mean the hook never ran to set it.
        QVERIFY(!rule.isNull());
        QCOMPARE(place, rule);
    }

    void mandatoryFieldMessageNamesTheField()
    {
        MessageScript messages;
        // warn puts the field name into the second sentence and shows a single message with
        // Exclamation, OKOnly and the program's title.
        Mandatory::warn(QStringLiteral("Title"));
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
