#include "frmDate.h"

#include "AppState.h"
#include "platform/db/DateText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

const frmDate::Target kTargets[] = {
    {"frmAlbumEntry", "txtPurchaseDate", "txtReleaseYear"},
    {"frmAlbumEntry", "txtChartDate", "txtCountry"},
    {"frmTracksEntry", "txtChartDate", "cmdConfirm"},
    {"frmLoans", "txtOutDate", "txtBackDate"},
    {"frmLoans", "txtBackDate", "cmdConfirm"},
};
const char *const kTags[] = {"Albums", "AlbumsChart", "TracksChart", "LoansOutDate", "LoansBackDate"};

} // namespace

const frmDate::Target *frmDate::targetOf(const QString &tag)
{
    for (int i = 0; i < 5; ++i)
        if (tag == QLatin1String(kTags[i])) // exact, case included
            return &kTargets[i];
    return nullptr;
}

frmDate::frmDate() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Calendar"));
    setClientSizeTwips(6900, 6075);
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setToolTip(QStringLiteral(" Click to Select a Date "));
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    place(Calendar1, 0, 0, 6840, 5565);
    fraButtons = new QFrame(this);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    place(fraButtons, 1875, 5625, 4815, 390);
    auto button = [this](const char *name, const char *caption, int left, const char *tip) {
        auto *b = new QPushButton(QString::fromLatin1(caption), fraButtons);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        place(b, left, 0, 1455, 360);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 0, " Use to Accept Date and Close this Screen ");
    cmdToday = button("cmdToday", "&Today", 1650, " Use to Display Current Date ");
    cmdCancel = button("cmdCancel", "&Close", 3300, " Use to Close this Screen ");
    setTabOrder(Calendar1, cmdCancel);
    setTabOrder(cmdCancel, cmdOK);
    setTabOrder(cmdOK, cmdToday);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmDate::cmdOK_Click);
    connect(cmdToday, &QPushButton::clicked, this, &frmDate::cmdToday_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDate::cmdCancel_Click);
}

void frmDate::Form_Load()
{
    resizeTwips(7020, 6480);
    CenterForm(this);
    QString tag;
    if (!App().CallerTag.isEmpty()) {
        tag = App().CallerTag;
        App().CallerTag.clear();
    }
    moveToToday();
    takeTag(tag);
}

void frmDate::beforeShow()
{
    // Shown again for another date field while open: that field's tag is taken now, so
    // it neither waits in CallerTag (where it would stop the field's own date check) nor
    // leaves OK writing into the first field.
    if (targetOf(App().CallerTag)) {
        const QString tag = App().CallerTag;
        App().CallerTag.clear();
        takeTag(tag);
    }
}

void frmDate::takeTag(const QString &tag)
{
    m_tag = tag;
    if (targetOf(tag)) {
        cmdOK->show();
        cmdCancel->setText(QStringLiteral("Cance&l"));
        cmdCancel->setToolTip(QStringLiteral(" Cancel Date Selection "));
    } else {
        cmdOK->hide();
        cmdCancel->setText(QStringLiteral("&Close"));
        cmdCancel->setToolTip(QStringLiteral(" Use to Close this Screen "));
    }
}

void frmDate::moveToToday()
{
    Calendar1->setSelectedDate(DateText::today());
    Calendar1->showSelectedDate();
}

void frmDate::Form_Resize()
{
    const int w = widthTwips();
    const int h = heightTwips();
    if (w - 150 <= 0 || h - 915 <= 0)
        return; // too small for the layout: the controls stay where they were
    place(Calendar1, 0, 0, w - 150, h - 915);
    place(fraButtons, w - 5100, (h - 915) + 40, 4815, 390);
}

void frmDate::cmdOK_Click()
{
    const Target *target = targetOf(m_tag);
    if (!target)
        return;
    // The date goes only into a field that can still take it: its window open (never
    // loaded again for this) and adding or editing a record.
    Form *window = Forms::runtime().find(QString::fromLatin1(target->window));
    QWidget *confirm = window ? window->findChild<QWidget *>(QStringLiteral("cmdConfirm")) : nullptr;
    auto *field = window ? window->findChild<QLineEdit *>(QString::fromLatin1(target->field)) : nullptr;
    if (!window || !confirm || !confirm->isEnabled() || !field) {
        Unload();
        return;
    }

    const QDate picked = Calendar1->selectedDate();
    const QString shown = DateText::toShort(picked);
    if (m_tag == QLatin1String("LoansBackDate")) {
        auto *outBox = window->findChild<QLineEdit *>(QStringLiteral("txtOutDate"));
        const QString outText = outBox ? outBox->text() : QString();
        const QDate out = DateText::fromShort(outText);
        if (!out.isValid() || picked < out) {
            MsgBox(QStringLiteral("The Calendar Date - \"%1\" - is earlier than the Loan Date - \"%2\". \n"
                                  "Please select a date that is not earlier than the Loan Date.")
                       .arg(shown, outText),
                   Vb::Information | Vb::OKOnly);
            return;
        }
    } else if (picked > DateText::today()) {
        MsgBox(QStringLiteral("The Calendar Date - \"%1\" - is later than the current date.\n"
                              "Please select a date that is not later than the current date.")
                   .arg(shown),
               Vb::Information | Vb::OKOnly);
        return;
    }

    field->setText(shown);
    if (QWidget *next = window->findChild<QWidget *>(QString::fromLatin1(target->next))) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->host()))
            if (QMdiArea *area = Forms::runtime().mdiArea())
                area->setActiveSubWindow(sub);
        if (next->isEnabled())
            next->setFocus();
    }
    Unload();
}
