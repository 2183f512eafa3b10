#include "SlotStore.h"

SlotStore::SlotStore(const QString& folder)
    : m_file(folder, QString::fromLatin1(kFileName))
{
}

int SlotStore::lineOf(int slot, SlotField field)
{
    Q_ASSERT(slot >= 1 && slot <= kSlots);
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
    // A short file has no line for the later slots: give every slot line its
    // own CR LF rather than drop the value.
    if (line > m_buffer.lineBreaks())
        m_buffer.growToLineBreaks(kSlotLines);
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_buffer.setLine(line, TextCodec::encode(oneLine, m_encoding));
}
