/*
 * Cuts one cell from the picture: with 4 columns, cell 6 is row 1, column 2.
 */
#include "PictureClip.h"

QPixmap PictureClip::graphicCell(int index) const
{
    if (m_picture.isNull() || index < 0 || index >= m_cols * m_rows)
        return QPixmap();
    const int w = m_picture.width() / m_cols;
    const int h = m_picture.height() / m_rows;
    return m_picture.copy((index % m_cols) * w, (index / m_cols) * h, w, h);
}
