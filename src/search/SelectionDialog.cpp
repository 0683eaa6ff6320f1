/*
 * Base dialog for selection criteria. The constructor builds a borderless outer frame, the
 * criteria group and OK, Cancel and Close from a Layout. build turns each CriterionSpec into Parts
 * (an operator or name list, a text box, a second box, a tick box), given reads those Parts back
 * into a Given for selectionCriteria, and clear resets them. A Months criterion also creates the
 * ChartDateGroup kept in m_chartDate, which clear and cmdOK_Click then depend on. Name lists
 * always hold "(none)" first, then the stored names sorted; they follow the read state, and
 * keepNames can restore their choices after a refill.
 */
#include "SelectionDialog.h"

#include "ChartDateGroup.h"
#include "SearchControls.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Controls.h"
#include "stores/Tables.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

SelectionDialog::SelectionDialog(const char *name, const Layout &layout)
    : AnsweringDialog(QString::fromLatin1(name)), m_labelsEndAt(layout.labelsEndAt), m_labelDrop(layout.labelDrop)
{
    setCaption(layout.caption);
    setFixedClientSizeTwips(layout.clientWidth, layout.clientHeight);
    // fraTracks covers the whole client area; the criteria group and the buttons below are placed
    // inside it, since it is the last item of their geometry.
    Controls::make<&SelectionDialog::fraTracks>(this, {0, 0, layout.clientWidth, layout.clientHeight});
    fraTracks->setFrameShape(QFrame::NoFrame);
    Controls::make<&SelectionDialog::Frame1>(
        this, {layout.frame.x(), layout.frame.y(), layout.frame.width(), layout.frame.height(), fraTracks},
        QStringLiteral(" Set Criteria for Selection... "));

    Controls::make<&SelectionDialog::cmdOK>(this, {layout.okLeft, layout.buttonsTop, 1455, 360, fraTracks},
                                            QStringLiteral("&OK"))
        ->setToolTip(QStringLiteral(" Use to Apply Selection Criteria "));
    SearchControls::enterClicks(cmdOK);
    Controls::make<&SelectionDialog::cmdCancel>(this, {layout.cancelLeft, layout.buttonsTop, 1455, 360, fraTracks},
                                                QStringLiteral("Cance&l"))
        ->setToolTip(QStringLiteral(" Use to Cancel Selection Criteria "));
    SearchControls::enterClicks(cmdCancel);
    Controls::make<&SelectionDialog::cmdClose>(this, {layout.closeLeft, layout.buttonsTop, 1455, 360, fraTracks},
                                               QStringLiteral("&Close"))
        ->setToolTip(QStringLiteral(" Use to Close this Screen "));
    SearchControls::enterClicks(cmdClose);
    // Close, not Cancel, is registered as the dialog's cancel button; cmdCancel goes through
    // cmdCancel_Click instead.
    setCancelButton(cmdClose, CancelCaption::Cancelled);
    // OK goes through cmdOK_Click so that a chart date row is checked before the dialog answers.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

SelectionDialog::Parts SelectionDialog::build(const CriterionSpec &c)
{
    const QString caption = QString::fromLatin1(c.caption);
    const QString tip = QString::fromLatin1(c.tip);
    Parts made;
    // Each reading fills only some of the Parts: text rows a list and a box, choices a list alone,
    // BeginsWith a box of at most 20 characters, Flag a tick box, Position a box and a list, and
    // Months all three plus the group.
    switch (c.reading) {
    case Reading::Text:
    case Reading::TextInOrder:
        made.how = addTextRow(c.listName, c.boxName, made.box, c.label, caption, tip, c.row);
        break;
    case Reading::Choice:
    case Reading::ChoiceOrBlanks:
        addCaption(c.label, caption, c.at.top);
        made.how = SearchControls::typeAhead(Frame1, c.listName, tip, c.at.left, c.at.top, c.at.width);
        // Enter in a name list moves the focus straight to OK.
        made.how->setNextControl(cmdOK);
        break;
    case Reading::BeginsWith:
        addCaption(c.label, caption, c.at.top);
        made.box = addCriteriaBox(c.boxName, tip, c.at.left, c.at.top, c.at.width, 20);
        break;
    case Reading::Flag:
        made.tick = Controls::make<QCheckBox>(Frame1, QString::fromLatin1(c.boxName),
                                              {c.at.left, c.at.top, c.at.width, 195}, caption);
        made.tick->setToolTip(tip);
        break;
    case Reading::Position:
        made.box = addPositionRow(c.label, c.row.listLeft, c.row.boxLeft, c.row.top, *c.operators, made.how);
        break;
    case Reading::Months:
        m_chartDate = addChartDateRow(c.label, c.andLabel, c.dates, made.how, made.box, made.to);
        break;
    }
    return made;
}

Given SelectionDialog::given(const CriterionSpec &c, const Parts &parts)
{
    // c.column is dereferenced, so every spec passed here must carry a column.
    Given g{*c.column, c.reading};
    const bool named = c.reading == Reading::Choice || c.reading == Reading::ChoiceOrBlanks;
    // In Choice readings the list's text is the chosen name; in every other reading it is the
    // operator.
    if (parts.how)
        (named ? g.text : g.op) = parts.how->currentText();
    if (parts.box)
        g.text = parts.box->text();
    if (parts.to)
        g.to = parts.to->text();
    if (parts.tick)
        g.ticked = parts.tick->isChecked();
    // Copying the operator words lets the position criterion tell whether the operator chosen
    // means greater, equal or smaller.
    if (c.operators)
        g.operators = *c.operators;
    return g;
}

void SelectionDialog::clear(const CriterionSpec &c, const Parts &parts)
{
    // The chart date group clears its own list and both boxes. It must have been created by build
    // for this dialog first.
    if (c.reading == Reading::Months) {
        m_chartDate->clear();
        return;
    }
    if (parts.box)
        parts.box->clear();
    if (parts.how)
        SearchControls::selectFirst(parts.how);
    if (parts.tick)
        parts.tick->setChecked(false);
}

void SelectionDialog::cmdOK_Click()
{
    // With no chart date row the dialog answers at once; otherwise only when the group's check
    // passes.
    if (!m_chartDate || m_chartDate->check())
        answered();
}

QLabel *&SelectionDialog::labelSlot(int index)
{
    // Pads Label with nulls so that labels can be added by index in any order: index 5 on an empty
    // list appends six entries. The reference it returns lets the caller store into that slot.
    while (Label.size() <= index)
        Label.append(nullptr);
    return Label[index];
}

QLabel *SelectionDialog::addCaption(int index, const QString &caption, int rowTop)
{
    // Named Label_<index>; the caption ends at m_labelsEndAt and sits m_labelDrop below the row's
    // top, which lines it up with its field.
    return labelSlot(index) = SearchControls::captionEndingAt(Frame1, QStringLiteral("Label_%1").arg(index), caption,
                                                              m_labelsEndAt, rowTop + m_labelDrop);
}

QLabel *SelectionDialog::addAnd(int index, int left, int top)
{
    return labelSlot(index) = SearchControls::label(Frame1, QStringLiteral("Label_%1").arg(index),
                                                    QStringLiteral("and"), left, top, 270);
}

TypeAheadCombo *SelectionDialog::addOperatorList(const char *name, const QString &tip, int left, int top, int width,
                                                 const QStringList &entries, QWidget *enterTarget)
{
    TypeAheadCombo *list = SearchControls::typeAhead(Frame1, name, tip, left, top, width);
    SearchControls::fillInOrder(list, entries);
    // Enter in the list moves to enterTarget, which is the criteria box for text and position
    // rows.
    list->setNextControl(enterTarget);
    return list;
}

TypeAheadCombo *SelectionDialog::addTextRow(const char *listName, const char *boxName, QLineEdit *&box, int labelIndex,
                                            const QString &caption, const QString &what, const TextRow &row)
{
    addCaption(labelIndex, caption, row.top);
    box = addCriteriaBox(boxName, QStringLiteral(" Criteria for %1 Selection ").arg(what), row.boxLeft,
                         row.boxTop < 0 ? row.top : row.boxTop, 2415, 20);
    return addOperatorList(listName, QStringLiteral(" Parameter for %1 Selection ").arg(what), row.listLeft, row.top,
                           1695, {TextOperator::kBeginsWith, TextOperator::kContains, TextOperator::kEndsWith}, box);
}

QLineEdit *SelectionDialog::addCriteriaBox(const char *name, const QString &tip, int left, int top, int width,
                                           int maxLength)
{
    QLineEdit *box = SearchControls::textBox(Frame1, name, tip, left, top, width, maxLength);
    SearchControls::enterGoesTo(box, cmdOK);
    return box;
}

QLineEdit *SelectionDialog::addPositionRow(int labelIndex, int listLeft, int boxLeft, int top,
                                           const QStringList &operators, TypeAheadCombo *&list)
{
    // A numeric box 540 twips wide that takes up to three digits, is trimmed when the focus leaves
    // it, and moves the focus to OK on Enter.
    addCaption(labelIndex, QStringLiteral("Chart Position"), top);
    QLineEdit *box = SearchControls::textBox(
        Frame1, "txtPosition", QStringLiteral(" Criteria for Chart Position Selection "), boxLeft, top, 540, 3);
    box->setAlignment(Qt::AlignRight);
    EntryFields::attachNumberField(box, QStringLiteral("Chart Position"), false);
    EntryFields::trimOnLeave(box);
    QPointer<QWidget> ok(cmdOK);
    EntryFields::enterMovesTo(box, [ok]() -> QWidget * { return ok; });
    list = addOperatorList("cboPosition", QStringLiteral(" Parameter for Chart Selection "), listLeft, top, 1695,
                           operators, box);
    // The longest operator whole in the list's text, without reaching the box beside it.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    int textWidth = 0;
    for (const QString &entry : operators)
        textWidth = std::max(textWidth, list->fontMetrics().horizontalAdvance(entry));
    // Width of the longest operator plus the combo frame and arrow, as the style measures them.
    // The list only widens, and stops one pixel short of the box: a list at x 100 with the box at
    // x 220 grows to at most 119 px.
    const int needed =
        list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, list->height()), list).width();
    if (needed > list->width())
        list->resize(std::min(needed, box->x() - list->x() - 1), list->height());
    return box;
}

ChartDateGroup *SelectionDialog::addChartDateRow(int labelIndex, int andIndex, const ChartDateRow &row,
                                                 TypeAheadCombo *&cboDate, QLineEdit *&txtChartDate,
                                                 QLineEdit *&txtChartDateTo)
{
    using namespace SearchControls;
    addCaption(labelIndex, QStringLiteral("Chart Date"), row.top);
    cboDate = typeAhead(Frame1, "cboDate", QStringLiteral(" Parameter for Date Selection "), row.listLeft, row.top,
                        1695);
    // Both date boxes are 615 twips wide and take five characters, enough for a month and year
    // such as "05/99".
    txtChartDate = textBox(Frame1, "txtChartDate", QStringLiteral(" Criteria for Chart (from) Date Selection "),
                           row.fromLeft, row.top, 615, 5);
    addAnd(andIndex, row.andLeft, row.andTop);
    txtChartDateTo = textBox(Frame1, "txtChartDateTo", QStringLiteral(" Criteria for Chart (to) Date Selection "),
                             row.toLeft, row.top, 615, 5);
    // The group is given the dialog as its parent, its list, both date boxes and OK.
    return new ChartDateGroup(this, cboDate, txtChartDate, txtChartDateTo, cmdOK);
}

void SelectionDialog::nameLists(const QList<TypeAheadCombo *> &lists)
{
    // Until showNames fills them, each list holds only "(none)", which is chosen.
    for (TypeAheadCombo *list : lists)
        fillNames(list, {});
    m_nameLists = lists;
}

void SelectionDialog::showReadState(bool readable)
{
    Form::showReadState(readable);
    // Name lists are disabled while the store cannot be read, along with the base form's own read
    // state.
    for (TypeAheadCombo *list : std::as_const(m_nameLists))
        list->setEnabled(readable);
}

void SelectionDialog::showNames(const QList<QStringList> &names)
{
    // Lists and names are paired by position; any extra on either side is left as it is.
    for (qsizetype i = 0; i < m_nameLists.size() && i < names.size(); ++i)
        fillNames(m_nameLists[i], names[i]);
}

std::function<void()> SelectionDialog::keepNames() const
{
    QStringList texts;
    for (const TypeAheadCombo *list : std::as_const(m_nameLists))
        texts << list->currentText();
    return [lists = m_nameLists, texts] {
        for (qsizetype i = 0; i < lists.size(); ++i)
            lists[i]->selectMatching(texts[i]);
    };
}

void SelectionDialog::fillNames(TypeAheadCombo *list, const QStringList &stored)
{
    QStringList names;
    for (const QString &name : stored)
        if (!name.isEmpty())
            names << name;
    // A case-insensitive stable sort: "beta" and "Alpha" become "Alpha", "beta", and names
    // differing only in case keep their stored order.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // "(none)" stays first whatever a name begins with, so that a fresh dialog chooses none.
    names.prepend(kNoChoice);
    list->clear();
    list->addItems(names);
    SearchControls::selectFirst(list);
}

void SelectionDialog::setTabStops(const QList<QWidget *> &chain)
{
    Controls::tabChain(chain);
    // The first widget in the chain takes the first focus; an empty chain leaves the first focus
    // unchanged.
    if (!chain.isEmpty())
        setFirstFocus(chain.first());
}
