#include "FollowedList.h"

#include "PlaceKeeper.h"

#include "platform/forms/Form.h"

FollowedList::FollowedList(Form &window, RowsReader &rows, Shows shows)
    : m_rows(rows), m_shows(std::move(shows)), m_showing(window, [this] { return refreshInPlace(); })
{
    if (m_shows.captionNote)
        window.setCaptionNoteWhileUnreadable(true);
}

Outcome FollowedList::refreshInPlace()
{
    QList<PlaceKeeper> listPlaces, rowListPlaces;
    for (QListWidget *const *list : std::as_const(m_shows.lists))
        listPlaces << PlaceKeeper(*list);
    for (RowListBox *const *list : std::as_const(m_shows.rowLists))
        rowListPlaces << PlaceKeeper(*list);
    QList<FlexGrid *> grids;
    for (FlexGrid *const *grid : std::as_const(m_shows.grids))
        grids << *grid;
    const std::function<void()> putBack = m_rows.keepPlace();
    Outcome read;
    PlaceKeeper::refillInPlace(grids, [this, &read] { read = m_rows.refreshRows(); });
    for (qsizetype i = 0; i < m_shows.lists.size(); ++i)
        listPlaces[i].restore(*m_shows.lists[i]);
    for (qsizetype i = 0; i < m_shows.rowLists.size(); ++i)
        rowListPlaces[i].restore(*m_shows.rowLists[i]);
    if (!read)
        return read;
    if (putBack)
        putBack();
    m_rows.rowsCounted();
    return {};
}
