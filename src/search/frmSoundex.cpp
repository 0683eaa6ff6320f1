#include "frmSoundex.h"

#include "ResultGrid.h"
#include "SearchControls.h"
#include "platform/fields/ControlEvents.h"
#include "platform/fields/EntryFields.h"
#include "platform/forms/Busy.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/QueryRowSource.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/SearchReads.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ResultGrid::Column;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// A mode's search: the records it lists, the layout before and after a search, the result
// columns shown, the one whose value the row keeps (-1: the record's own ID) and the one
// that holds the candidate's title.
struct Search
{
    SearchReads::SoundAlike kind;
    QList<Column> cleared;
    QList<Column> found;
    bool align;
    QList<int> shown;
    int id;
    int title;
    QString word;     // what the no-match message calls the records
    QString caption2; // Label(2)
};

// The code is compared whole, as a value: a quote or a wildcard in it is a character.
const Search kAlbums{SearchReads::SoundAlike::Albums,
                     {{QStringLiteral("ID"), 600},
                      {QStringLiteral("Title*"), 2100},
                      {QStringLiteral("Artist"), 2100},
                      {QStringLiteral("Medium"), 2100},
                      {QStringLiteral("Category"), 2100}},
                     {{QStringLiteral("ID"), 600, kRight},
                      {QStringLiteral("Title*"), 2100, kLeft},
                      {QStringLiteral("Artist"), 2100, kLeft},
                      {QStringLiteral("Medium"), 2100, kLeft},
                      {QStringLiteral("Category"), 2100, kLeft}},
                     true,
                     {0, 1, 2, 3, 4},
                     -1,
                     1,
                     QStringLiteral("Albums"),
                     QStringLiteral("Title")};

const Search kArtists{SearchReads::SoundAlike::Artists,
                      {{QStringLiteral("ID"), 400},
                       {QStringLiteral("Artist*"), 2100},
                       {QStringLiteral("Also Known As..."), 2100},
                       {QStringLiteral("Role"), 2100},
                       {QStringLiteral("Category"), 2100}},
                      {{QStringLiteral("ID"), 600},
                       {QStringLiteral("Artist*"), 2100},
                       {QStringLiteral("Also Known As..."), 2100},
                       {QStringLiteral("Role"), 2100},
                       {QStringLiteral("Category"), 2100}},
                      false,
                      {0, 1, 2, 3, 4},
                      -1,
                      1,
                      QStringLiteral("Artists"),
                      QStringLiteral("Artist")};

// A track whose album is missing shows empty album cells.
const Search kTracks{SearchReads::SoundAlike::Tracks,
                     {{QStringLiteral("Title"), 2100},
                      {QStringLiteral("Artist*"), 2100},
                      {QStringLiteral("Album"), 2100},
                      {QStringLiteral("Album Artist"), 2100},
                      {QStringLiteral("Recorded As..."), 2100},
                      {QStringLiteral("Album ID"), 900}},
                     {{QStringLiteral("Title"), 2100, kLeft},
                      {QStringLiteral("Artist*"), 2100, kLeft},
                      {QStringLiteral("Album"), 2100, kLeft},
                      {QStringLiteral("Album Artist"), 2100, kLeft},
                      {QStringLiteral("Recorded As..."), 2100, kLeft},
                      {QStringLiteral("Album ID"), 900, kRight}},
                     true,
                     {0, 1, 2, 3, 4, 5},
                     5,
                     0,
                     QStringLiteral("Tracks"),
                     QStringLiteral("Title")};

const Search *searchFor(SoundexRequest::Of of)
{
    switch (of) {
    case SoundexRequest::Of::Albums:
    case SoundexRequest::Of::TrackAlbums: return &kAlbums;
    case SoundexRequest::Of::Artists: return &kArtists;
    case SoundexRequest::Of::Tracks: return &kTracks;
    }
    return nullptr;
}

void line(QFrame *l, const QColor &colour)
{
    l->setFrameShape(QFrame::HLine);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

void highlight(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, label->palette().color(QPalette::Highlight));
    label->setPalette(p);
}

// The labels of the candidate keep their places: a long text is cut short with an
// ellipsis rather than run into the caption beside it or out of the window.
void showWithin(QLabel *label, const QString &text)
{
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width()));
}

} // namespace

frmSoundex::frmSoundex() : AnsweringDialog(QString::fromLatin1(kName))
{
    using namespace SearchControls;
    setCaption(QStringLiteral(" Soundex Search"));
    setFixedClientSizeTwips(7050, 5445);
    Controls::make<&frmSoundex::Grid1>(this, {150, 150, 6690, 3090});
    ResultGrid::followKeyboard(Grid1);
    Label << label(this, QStringLiteral("Label_0"), QStringLiteral("Selected Candidate..."), 375, 3375, 1530)
          << label(this, QStringLiteral("Label_1"), QStringLiteral("ID"), 330, 3750, 165)
          << label(this, QStringLiteral("Label_2"), QStringLiteral("Title"), 2265, 3750, 300)
          << label(this, QStringLiteral("Label_3"), QStringLiteral("Search Criteria..."), 300, 4650, 1170);
    lblID = label(this, QStringLiteral("lblID"), QString(), 600, 3750, 1500);
    lblID->setToolTip(QStringLiteral(" ID for Selected Candidate "));
    highlight(lblID);
    lblSelectedItem = label(this, QStringLiteral("lblSelectedItem"), QString(), 2625, 3750, 4200);
    lblSelectedItem->setToolTip(QStringLiteral(" Title of Selected Candidate "));
    highlight(lblSelectedItem);
    lblAlbumID = label(this, QStringLiteral("lblAlbumID"), QString(), 5025, 3375, 900);
    lblAlbumID->setVisible(false);
    line(Controls::make<&frmSoundex::Line1>(this, {225, 4200, 6825 - 225, 15}),
         palette().color(QPalette::Inactive, QPalette::Window).darker(150));
    line(Controls::make<&frmSoundex::Line2>(this, {230, 4210, 6830 - 230, 15}), Qt::white);
    Controls::takes(Controls::make<&frmSoundex::txtSearch>(this, {300, 4950, 2415, 315}), 20,
                    QStringLiteral(" Enter Search Text "));
    QPalette searchColours = txtSearch->palette();
    searchColours.setColor(QPalette::Base, txtSearch->palette().color(QPalette::HighlightedText));
    txtSearch->setPalette(searchColours);
    Controls::make<&frmSoundex::cmdOK>(this, {3750, 4950, 1455, 360}, QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Search For / Accept Selected Record "));
    SearchControls::enterClicks(cmdOK);
    Controls::make<&frmSoundex::cmdCancel>(this, {5400, 4950, 1455, 360}, QStringLiteral("Cance&l"))
        ->setToolTip(QStringLiteral(" Use to Cancel Search "));
    SearchControls::enterClicks(cmdCancel);
    Controls::make<&frmSoundex::cmdClear>(this, {5400, 4425, 1455, 360}, QStringLiteral("&Clear Grid"))
        ->setToolTip(QStringLiteral(" Use to Clear Selection "));
    SearchControls::enterClicks(cmdClear);
    setCancelButton(cmdCancel, CancelCaption::Cancelled);

    connect(txtSearch, &QLineEdit::textChanged, this, [this] { cmdOK->setEnabled(!txtSearch->text().isEmpty()); });
    ControlEvents::of(txtSearch)->KeyDown += [this](int key, Qt::KeyboardModifiers) { return txtSearch_KeyDown(key); };
    EntryFields::discardEnter(txtSearch);
    connect(Grid1, &FlexGrid::Click, this, &frmSoundex::Grid1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSoundex::cmdOK_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmSoundex::cmdClear_Click);
    Controls::tabChain({txtSearch, cmdOK, cmdCancel, cmdClear, Grid1});
    setFirstFocus(txtSearch);
}

void frmSoundex::serve(const SoundexRequest &request)
{
    if (!isLoaded())
        m_of = request.of;
}

void frmSoundex::Form_Load()
{
    CenterForm(this);
    NoMatchFound = false;
    if (const Search *s = searchFor(m_of)) {
        Label[2]->setText(s->caption2);
        FitCaption(Label[2]);
        KeepClearOfCaption(Label[2], lblSelectedItem);
    }
    clearGrid();
}

void frmSoundex::clearGrid()
{
    const Search *s = searchFor(m_of);
    if (s) {
        WaitCursor wait;
        Grid1->setRows(1); // row 1 comes back empty, without the value of an earlier result
        Grid1->setRows(2);
        ResultGrid::layOut(Grid1, s->cleared, false);
        for (int c = 1; c < Grid1->cols(); ++c)
            Grid1->setTextMatrix(1, c, QString());
        Grid1->setRow(1);
        Grid1->setCol(1);
        m_chosenRow = 1;
    }
    for (int i : {0, 1, 2})
        Label[i]->setEnabled(false);
    txtSearch->clear();
    lblID->clear();
    lblSelectedItem->clear();
    m_candidates.reset();
    txtSearch->setEnabled(true);
    Label[3]->setEnabled(true);
    cmdOK->setEnabled(false);
    cmdClear->setEnabled(false);
}

void frmSoundex::cmdClear_Click()
{
    clearGrid();
    // The button goes off under the focus: the keys go where the next search is typed,
    // never on to Cancel, where Enter would end the search.
    txtSearch->setFocus(Qt::OtherFocusReason);
}

bool frmSoundex::search(const QString &code)
{
    const Search *s = searchFor(m_of);
    if (!s)
        return true;
    // The list reads what it shows: the first screen in title order through the code's
    // index, further rows as they come into view, the count once the screen is drawn.
    const Result<std::shared_ptr<QueryRowSource>> read = ResultGrid::openRows(database(),
                                                                              SearchReads::soundAlike(s->kind, code));
    if (!read) {
        // Told as unreadable, never as no match: what was typed stays for another try.
        TellUnreadable(read.error());
        txtSearch->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const std::shared_ptr<QueryRowSource> rows = *read;
    if (rows->rowsAtHand() == 0) {
        noMatch(s->word);
        return true;
    }
    WaitCursor wait;
    Grid1->setRows(1);
    ResultGrid::layOut(Grid1, s->found, s->align);
    ResultGrid::showNumberedRows(Grid1, rows, s->shown, s->id);
    m_candidates = rows;
    Grid1->setRow(1);
    Grid1->setCol(1);
    m_chosenRow = 1;
    txtSearch->setEnabled(false);
    Label[3]->setEnabled(false);
    cmdOK->setEnabled(false);
    cmdClear->setEnabled(true);
    return true;
}

void frmSoundex::noMatch(const QString &word)
{
    MsgBox(QStringLiteral("There are no %1 held in the Catalog which match against the sound \"%2\"")
               .arg(word, txtSearch->text()),
           Vb::Information | Vb::OKOnly);
    txtSearch->clear();
    NoMatchFound = true;
    txtSearch->setFocus(Qt::OtherFocusReason);
}

void frmSoundex::cmdOK_Click()
{
    if (cmdClear->isEnabled()) { // a result list is shown: this is the accept
        // The record chosen goes back by ID: for a track, the album that holds it.
        // A track on no album answers none.
        bool chosen = false;
        const qint64 id = Grid1->rowData(m_chosenRow).toLongLong(&chosen);
        m_chosen = chosen ? std::optional<qint64>(id) : std::nullopt;
        answered();
        return;
    }
    if (!search(SoundexCode(TrimBlanks(txtSearch->text()))))
        return;
    if (Grid1->model()->rowCount() <= 1)
        return;
    ResultGrid::chooseRow(Grid1, 1);
    Grid1_Click();
    if (!NoMatchFound) {
        if (cmdOK->isEnabled())
            cmdOK->setFocus(Qt::OtherFocusReason);
    } else {
        NoMatchFound = false;
    }
}

void frmSoundex::Grid1_Click()
{
    // A click on the heading row chooses no candidate: the row chosen before stays.
    if (Grid1->row() < Grid1->fixedRows() && m_chosenRow < Grid1->model()->rowCount())
        ResultGrid::chooseRow(Grid1, m_chosenRow);
    const int row = Grid1->row();
    m_chosenRow = row;
    // The candidate's own ID and title, whichever columns the mode's layout shows them in:
    // a track's ID is in no column.
    const Search *s = searchFor(m_of);
    const int candidate = row - Grid1->fixedRows();
    const bool listed = s && m_candidates && candidate >= 0
                        && candidate < Grid1->model()->rowCount() - Grid1->fixedRows();
    showWithin(lblID, listed ? m_candidates->rowValue(candidate).toString() : QString());
    showWithin(lblSelectedItem, listed ? m_candidates->cell(candidate, s->title) : QString());
    lblAlbumID->setText(m_of == SoundexRequest::Of::Tracks ? Grid1->rowData(row).toString() : QString());
    for (int i : {0, 1, 2})
        Label[i]->setEnabled(true);
    cmdOK->setEnabled(true);
}

bool frmSoundex::txtSearch_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    (cmdOK->isEnabled() ? cmdOK : cmdCancel)->setFocus(Qt::OtherFocusReason);
    return true;
}
