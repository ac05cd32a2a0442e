/*
 * Reduces a picture to an indexed one. toIndexed counts every colour not in the exact list in an
 * ordered histogram. medianCut splits that histogram into boxes of the colour cube and returns
 * each box's pixel-weighted mean. Qt's conversion to Format_Indexed8 then maps pixels onto a table
 * of the exact colours followed by those means.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

struct Entry {
    QRgb colour;
    // Number of pixels of this colour.
    long long count;
};

int channel(QRgb c, int which)
{
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// A box of the colour cube with the colours (and their pixel counts) inside.
struct Box {
    std::vector<Entry> entries;

    // Returns 0, 1 or 2 for red, green or blue and writes that channel's spread to width. Because
    // the comparison is strict, a tie keeps the lower channel.
    int widestChannel(int &width) const
    {
        int best = 0;
        width = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255;
            int hi = 0;
            for (const Entry &e : entries) {
                lo = std::min(lo, channel(e.colour, ch));
                hi = std::max(hi, channel(e.colour, ch));
            }
            if (hi - lo > width) {
                width = hi - lo;
                best = ch;
            }
        }
        return best;
    }

    long long pixels() const
    {
        long long n = 0;
        for (const Entry &e : entries)
            n += e.count;
        return n;
    }

    QRgb mean() const
    {
        std::array<long long, 3> sum{};
        const long long n = pixels();
        for (const Entry &e : entries)
            for (int ch = 0; ch < 3; ++ch)
                sum[static_cast<size_t>(ch)] += channel(e.colour, ch) * e.count;
        // Adding n / 2 before dividing rounds to the nearest value: a sum of 5 over 2 pixels gives
        // 3.
        return qRgb(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                    static_cast<int>((sum[2] + n / 2) / n));
    }
};

// Splits boxes until there are `wanted` of them, always the box whose widest
// channel spread weighted by its pixel count is largest, at the pixel median.
std::vector<QRgb> medianCut(std::vector<Entry> colours, int wanted)
{
    std::vector<QRgb> result;
    if (colours.empty() || wanted <= 0)
        return result;
    // With no more distinct colours than slots, the colours themselves form the palette.
    if (static_cast<int>(colours.size()) <= wanted) {
        for (const Entry &e : colours)
            result.push_back(e.colour);
        return result;
    }
    std::vector<Box> boxes{Box{std::move(colours)}};
    while (static_cast<int>(boxes.size()) < wanted) {
        // If pick stays at boxes.size(), no box was found. A box is chosen only if it has two or
        // more colours and a positive score, so the loop can stop with fewer boxes than wanted.
        size_t pick = boxes.size();
        long long bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int width = 0;
            boxes[i].widestChannel(width);
            const long long score = static_cast<long long>(width) * boxes[i].pixels();
            if (boxes[i].entries.size() > 1 && score > bestScore) {
                bestScore = score;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break;
        Box &box = boxes[pick];
        int width = 0;
        const int ch = box.widestChannel(width);
        // A stable sort keeps the histogram order among equal channel values, so the same picture
        // always splits the same way.
        std::stable_sort(box.entries.begin(), box.entries.end(), [ch](const Entry &a, const Entry &b) {
            return channel(a.colour, ch) < channel(b.colour, ch);
        });
        const long long half = box.pixels() / 2;
        long long seen = 0;
        // cut runs from 1 to size - 1, so both halves keep at least one colour. For counts 1, 1
        // and 10, half is 6, and the loop ends at cut 2, splitting into {1, 1} and {10}.
        size_t cut = 1;
        for (; cut < box.entries.size() - 1; ++cut) {
            seen += box.entries[cut - 1].count;
            if (seen >= half)
                break;
        }
        Box upper{std::vector<Entry>(box.entries.begin() + static_cast<std::ptrdiff_t>(cut), box.entries.end())};
        box.entries.resize(cut);
        boxes.push_back(std::move(upper));
    }
    for (const Box &b : boxes)
        result.push_back(b.mean());
    return result;
}

} // namespace

QImage toIndexed(const QImage &picture, int maxColours, const QList<QRgb> &exact)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long long> histogram; // ordered, so the palette is reproducible
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to opaque, so pixels compare equal to the opaque exact colours.
            const QRgb c = line[x] | 0xff000000u;
            if (!exact.contains(c))
                ++histogram[c];
        }
    }
    std::vector<Entry> colours;
    for (const auto &[colour, count] : histogram)
        colours.push_back({colour, count});

    QList<QRgb> table = exact;
    // Only the slots left after the exact colours go to the median cut. A mean that equals a
    // colour already in the table is not added again, so the table can end up shorter than
    // maxColours.
    for (QRgb c : medianCut(std::move(colours), maxColours - static_cast<int>(exact.size())))
        if (!table.contains(c))
            table.append(c);
    return rgb.convertToFormat(QImage::Format_Indexed8, table);
}
