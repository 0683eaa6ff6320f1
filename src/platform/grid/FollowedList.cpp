/*
 * Shows a followed list's rows while each list and grid keeps its place. Positions of the lists
 * and row lists are taken before the show, the grids are refilled in place through PlaceKeeper,
 * then the lists and any extra place are put back and the count written.
 */
#include "FollowedList.h"

#include "PlaceKeeper.h"

#include "platform/forms/Form.h"

void FollowedList::noteCaption(Form &window) const
{
    if (m_shows.captionNote)
        window.setCaptionNoteWhileUnreadable(true);
}

void FollowedList::showInPlace(const std::function<void()> &show)
{
    QList<PlaceKeeper> listPlaces, rowListPlaces;
    for (QListWidget *const *list : std::as_const(m_shows.lists))
        listPlaces << PlaceKeeper(*list);
    for (RowListBox *const *list : std::as_const(m_shows.rowLists))
        rowListPlaces << PlaceKeeper(*list);
    QList<FlexGrid *> grids;
    for (FlexGrid *const *grid : std::as_const(m_shows.grids))
        grids << *grid;
    // keepPlace runs before the refill, while the old rows still stand; the putBack it returns
    // waits until every list is restored.
    const std::function<void()> putBack = m_shows.keepPlace ? m_shows.keepPlace() : std::function<void()>();
    PlaceKeeper::refillInPlace(grids, show);
    // Restored by index: the places were gathered in the same order as m_shows.lists.
    for (qsizetype i = 0; i < m_shows.lists.size(); ++i)
        listPlaces[i].restore(*m_shows.lists[i]);
    for (qsizetype i = 0; i < m_shows.rowLists.size(); ++i)
        rowListPlaces[i].restore(*m_shows.rowLists[i]);
    if (putBack)
        putBack();
    if (m_shows.counted)
        m_shows.counted();
}
