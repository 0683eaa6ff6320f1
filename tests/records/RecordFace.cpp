#include "RecordFace.h"

namespace RecordFaces {

namespace {
QList<RecordFace> &faces()
{
    static QList<RecordFace> registered;
    return registered;
}
} // namespace

void add(const RecordFace &face) { faces().append(face); }
const QList<RecordFace> &all() { return faces(); }

} // namespace RecordFaces
