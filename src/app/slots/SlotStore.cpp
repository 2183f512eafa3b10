#include "SlotStore.h"

#include <QList>

SlotStore::SlotStore(const QString& folder)
    : m_file(folder, QString::fromLatin1(kFileName))
{
}

int SlotStore::lineOf(int slot, SlotField field)
{
    // One past the last slot: where the carried lines start.
    Q_ASSERT(slot >= 1 && slot <= kSlots + 1);
    return kFields * (slot - 1) + static_cast<int>(field);
}

Result<void> SlotStore::load()
{
    const Result<QByteArray> read = m_file.load();
    if (read.failed())
        return Result<void>::failure(read.error());
    m_buffer = LineBuffer::fromFileBytes(read.value());
    m_encoding = TextCodec::detect(m_buffer.text());
    return Result<void>::success();
}

Result<void> SlotStore::save()
{
    return m_file.save(m_buffer.text());
}

std::function<Result<void>()> SlotStore::saving() const
{
    return [file = m_file, bytes = m_buffer.text()]() mutable { return file.save(bytes); };
}

QString SlotStore::text(int slot, SlotField field) const
{
    return TextCodec::decode(m_buffer.line(lineOf(slot, field)));
}

void SlotStore::setText(int slot, SlotField field, const QString& text)
{
    const int line = lineOf(slot, field);
    // An unchanged value keeps its bytes, whatever decoding made of them.
    if (text == TextCodec::decode(m_buffer.line(line)))
        return;
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    setLineBytes(line, TextCodec::encode(oneLine, m_encoding));
}

void SlotStore::setLineBytes(int line, const QByteArray& bytes)
{
    if (m_buffer.line(line) == bytes)
        return;
    // A short file has no line for the later slots: give every slot line its
    // own CR LF rather than drop the value.
    if (line > m_buffer.lineBreaks())
        m_buffer.growToLineBreaks(kSlotLines);
    m_buffer.setLine(line, bytes);
}

SlotValues SlotStore::values(int slot) const
{
    return {text(slot, SlotField::Folder), text(slot, SlotField::Executable), text(slot, SlotField::Caption)};
}

void SlotStore::setValues(int slot, const SlotValues& values)
{
    setText(slot, SlotField::Folder, values.folder);
    setText(slot, SlotField::Executable, values.program);
    setText(slot, SlotField::Caption, values.caption);
}

void SlotStore::move(SlotMove move)
{
    QList<QByteArray> before;
    for (int line = lineOf(move.first(), SlotField::Folder); line < lineOf(move.last() + 1, SlotField::Folder); ++line)
        before << m_buffer.line(line);
    for (int place = move.first(); place <= move.last(); ++place) {
        for (int field = 0; field < kFields; ++field) {
            const int from = kFields * (move.sourceOf(place) - move.first()) + field;
            setLineBytes(lineOf(place, static_cast<SlotField>(field)), before[from]);
        }
    }
}
