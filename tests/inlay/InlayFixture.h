#pragma once

#include "common/ProgramFixture.h"

#include "catalog/frmDBPath.h"
#include "inlay/InlayControls.h"
#include "mainwindow/frmMain.h"
#include "platform/filelists/FileListBox.h"
#include "platform/forms/Forms.h"
#include "platform/print/PrintWindow.h"
#include "shell/AppState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <deque>
#include <functional>

// A small catalogue: albums with equal titles, a title that holds "- ID:", an album
// without tracks and a track with an ampersand.
inline QString inlayCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Albums (ID, Title, Artist) VALUES
            (1, 'Abbey Road', 'The Beatles'), (2, 'abbey road', 'Anna Band'),
            (3, 'Odd - ID: 1) Title', 'Xavier'), (4, 'Zero', 'Nobody'), (5, 'Blue', NULL);
        INSERT INTO Tracks (ID, Album, Title) VALUES
            (1, 1, 'Come Together'), (2, 1, 'Something'), (3, 1, 'Rock & Roll Music'),
            (4, 3, 'Odd One'), (5, 2, 'Penny'), (6, 1, 'Here Comes the Sun');
    )");
}

// The program started on a catalogue with its main window active. Modal windows are
// answered in the order they come up, each by a script for its name; one that comes up
// without a script is recorded and closed with its close box.
struct InlayFixture : ProgramFixture
{
    explicit InlayFixture(const QString &rows = inlayCatalog())
    {
        const QString cat = folder.makeCatalog(QStringLiteral("Inlay.mdb"), rows);
        writeIni("[Database]\ndbPathAndName=" + cat.toUtf8()
                 + "\nQuizdbPathAndName=" + folder.file(QStringLiteral("British.mdb")).toUtf8() + "\n");
        start();
        messages.clear();
        main()->show();
        QApplication::setActiveWindow(main());
        activeOk = QTest::qWaitForWindowActive(main());
        Forms::runtime().setModalHook([this](Form *f) { answerModal(f); });
    }
    ~InlayFixture()
    {
        Forms::runtime().setModalHook({});
        CommonDialog::setScript({});
        Printing::setPdfFile(QString());
        Printing::setObserver({});
    }

    using Script = std::function<void(Form *)>;
    void answer(const QString &window, Script script) { m_scripts.push_back({window, std::move(script)}); }

    void answerModal(Form *f)
    {
        modalsShown << f->name();
        QPointer<Form> keep(f);
        if (m_scripts.empty() || m_scripts.front().first != f->name()) {
            unanswered << f->name();
            f->Unload(Form::FormControlMenu);
            return;
        }
        const Script script = m_scripts.front().second;
        m_scripts.pop_front();
        // The dialog as the user has it: the active window, with the keyboard focus.
        f->host()->activateWindow();
        QApplication::setActiveWindow(f->host());
        if (!QTest::qWaitForWindowActive(f->host()))
            qWarning("the dialog did not become the active window");
        script(f);
        // A script that stopped early (a failed check) must not leave the test waiting.
        if (keep && keep->isLoaded() && keep->host()->isVisible()) {
            unanswered << f->name() + QStringLiteral(" left open");
            keep->Hide();
        }
    }
    int pendingScripts() const { return int(m_scripts.size()); }

    // The track chooser's answer: an album by its line's start, a starting place (0: as
    // it comes), the numbers box, then OK.
    void chooseTracks(const QString &albumStart, int startPlace = 0, bool numbers = true)
    {
        answer(QStringLiteral("frmTrkInlay"), [=](Form *f) {
            auto *albums = f->findChild<QListView *>(QStringLiteral("lstAlbums"));
            auto *tracks = f->findChild<QListView *>(QStringLiteral("lstTracks"));
            for (int i = 0; i < albums->model()->rowCount(); ++i)
                if (albums->model()->index(i, 0).data().toString().startsWith(albumStart)) {
                    clickItem(albums, i);
                    break;
                }
            if (startPlace > 0)
                clickItem(tracks, startPlace - 1);
            f->findChild<QAbstractButton *>(QStringLiteral("chkNumbers"))->setChecked(numbers);
            f->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        });
    }
    static void clickItem(QListView *list, int row)
    {
        const QModelIndex item = list->model()->index(row, 0);
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }
    // The file picker's answer: a file of the program folder clicked and OK, or Close.
    void pickFile(const QString &name)
    {
        answer(QStringLiteral("frmDBPath"), [name](Form *f) {
            auto *d = qobject_cast<frmDBPath *>(f);
            if (name.isEmpty()) {
                d->cmdClose->click();
                return;
            }
            const QList<QListWidgetItem *> found = d->File1->findItems(name, Qt::MatchExactly);
            if (!found.isEmpty())
                QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, {},
                                  d->File1->visualItemRect(found.first()).center());
            d->cmdOK->click();
        });
    }
    QString writePicture(const QString &name, const QColor &colour) const
    {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.file(name);
        picture.save(path, "BMP");
        return path;
    }

    // Each designer window of that name, in the order opened.
    template<typename T> static QList<T *> windows()
    {
        QList<T *> found;
        for (Form *f : Forms::runtime().loadedForms())
            if (auto *w = qobject_cast<T *>(f))
                found << w;
        return found;
    }
    bool itemVisible(const char *item) const { return main()->menuItem(QString::fromLatin1(item))->isVisible(); }
    bool itemEnabled(const char *item) const { return main()->menuItem(QString::fromLatin1(item))->isEnabled(); }

    // Print jobs go to a PDF file of the test's folder; each printed image is kept.
    QString printToPdf()
    {
        const QString pdf = folder.file(QStringLiteral("inlay.pdf"));
        Printing::setPdfFile(pdf);
        Printing::setObserver([this](const QImage &image) { printed << image; });
        return pdf;
    }
    // The pages of a PDF file and the size of its first page, in points.
    static int pdfPages(const QString &path, QSizeF *firstPage = nullptr)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray pdf = f.readAll();
        if (firstPage) {
            static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
            const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
            *firstPage = m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
        }
        return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }

    QList<QImage> printed;
    QStringList modalsShown;
    QStringList unanswered;
    bool activeOk = false;

private:
    std::deque<std::pair<QString, Script>> m_scripts;
};

// The check boxes and option buttons inside `window` (and the extra controls) that are
// smaller than their caption and check mark need in the font they show, by name.
inline QStringList cutCaptions(const QWidget *window, const QList<QWidget *> &extra = {})
{
    QList<QWidget *> controls = extra;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
            controls << b;
    QStringList cut;
    for (const QWidget *c : std::as_const(controls))
        if (c->sizeHint().width() > c->width() || c->sizeHint().height() > c->height())
            cut << c->objectName();
    return cut;
}

// Whether any pixel of the image's rectangle differs from the colour.
inline bool drawnIn(const QImage &image, const QRect &area, const QColor &background = Qt::white)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) != background)
                return true;
    return false;
}
