#pragma once

#include <QPixmap>

// A picture divided into equal cells by columns and rows; cells are numbered row by row
// from 0.
class PictureClip
{
public:
    void setPicture(const QPixmap &picture) { m_picture = picture; }
    QPixmap picture() const { return m_picture; }
    void setCols(int cols) { m_cols = qMax(1, cols); }
    void setRows(int rows) { m_rows = qMax(1, rows); }
    int cols() const { return m_cols; }
    int rows() const { return m_rows; }

    // The picture of one cell; a null picture for a number outside the strip.
    QPixmap graphicCell(int index) const;

private:
    QPixmap m_picture;
    int m_cols = 1;
    int m_rows = 1;
};
