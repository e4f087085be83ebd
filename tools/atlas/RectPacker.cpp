#include "tools/atlas/RectPacker.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tools/atlas/MaxRectsBin.h"

namespace tools::atlas {
namespace {

// Padding is kept by growing every rectangle by it on the right and bottom, and the page by
// the same amount, so the last column and row may still touch the page edge.
std::optional<std::vector<Placement>> PackInto(RectSize page, int padding, const std::vector<RectSize>& sizes,
                                               const std::vector<std::size_t>& order) {
    MaxRectsBin bin(page.width + padding, page.height + padding);
    std::vector<Placement> placements(sizes.size());
    for (const std::size_t index : order) {
        const auto spot = bin.Find(sizes[index].width + padding, sizes[index].height + padding);
        if (!spot) return std::nullopt;
        bin.Place(*spot);
        placements[index] = Placement{0, spot->x, spot->y};
    }
    return placements;
}

std::vector<RectSize> PowerOfTwoSizes(int smallest, int largest) {
    std::vector<int> sides;
    for (int side = 16; side < largest; side *= 2)
        if (side >= smallest) sides.push_back(side);
    sides.push_back(largest);
    std::vector<RectSize> sizes;
    for (const int w : sides)
        for (const int h : sides) sizes.push_back(RectSize{w, h});
    // Smallest area first; among equal areas the squarer page, then the wider one.
    std::sort(sizes.begin(), sizes.end(), [](const RectSize& a, const RectSize& b) {
        return std::tuple(a.width * a.height, std::abs(a.width - a.height), -a.width) <
               std::tuple(b.width * b.height, std::abs(b.width - b.height), -b.width);
    });
    return sizes;
}

}  // namespace

RectPacker::RectPacker(int maxPageSize, int padding) : maxPageSize_(maxPageSize), padding_(padding) {
    if (maxPageSize <= 0 || padding < 0)
        throw std::invalid_argument("page size must be positive and padding not negative");
}

std::vector<std::size_t> RectPacker::PackingOrder(const std::vector<RectSize>& sizes) const {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Big rectangles first leave the small ones to fill the gaps; the index breaks ties.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const RectSize& x = sizes[a];
        const RectSize& y = sizes[b];
        return std::tuple(std::max(x.width, x.height), x.width * x.height) >
               std::tuple(std::max(y.width, y.height), y.width * y.height);
    });
    return order;
}

PackResult RectPacker::Pack(const std::vector<RectSize>& sizes) const {
    for (const RectSize& size : sizes) {
        if (size.width <= 0 || size.height <= 0) throw std::invalid_argument("rectangle size must be positive");
        if (size.width > maxPageSize_ || size.height > maxPageSize_)
            throw std::invalid_argument(std::to_string(size.width) + "x" + std::to_string(size.height) +
                                        " px does not fit a page of " + std::to_string(maxPageSize_) + " px");
    }
    // First pass: fill full-size pages in turn, each rectangle going to the first page with room.
    std::vector<MaxRectsBin> bins;
    std::vector<std::vector<std::size_t>> pageMembers;
    for (const std::size_t index : PackingOrder(sizes)) {
        const int w = sizes[index].width + padding_;
        const int h = sizes[index].height + padding_;
        std::size_t page = 0;
        std::optional<BinRect> spot;
        for (; page < bins.size() && !spot; ++page) spot = bins[page].Find(w, h);
        if (spot) {
            --page;
        } else {
            bins.emplace_back(maxPageSize_ + padding_, maxPageSize_ + padding_);
            pageMembers.emplace_back();
            page = bins.size() - 1;
            spot = bins[page].Find(w, h);
        }
        bins[page].Place(*spot);
        pageMembers[page].push_back(index);
    }
    // Second pass: repack each page alone into the smallest page size that takes it.
    PackResult result;
    result.placements.resize(sizes.size());
    for (std::size_t page = 0; page < pageMembers.size(); ++page) {
        const std::vector<std::size_t>& members = pageMembers[page];
        std::vector<RectSize> memberSizes;
        int widest = 0;
        int tallest = 0;
        for (const std::size_t index : members) {
            memberSizes.push_back(sizes[index]);
            widest = std::max(widest, sizes[index].width);
            tallest = std::max(tallest, sizes[index].height);
        }
        const std::vector<std::size_t> order = PackingOrder(memberSizes);
        for (const RectSize& candidate : PowerOfTwoSizes(std::min(widest, tallest), maxPageSize_)) {
            if (candidate.width < widest || candidate.height < tallest) continue;
            const auto placed = PackInto(candidate, padding_, memberSizes, order);
            if (!placed) continue;
            for (std::size_t i = 0; i < members.size(); ++i)
                result.placements[members[i]] = Placement{static_cast<int>(page), (*placed)[i].x, (*placed)[i].y};
            result.pages.push_back(candidate);
            break;
        }
    }
    return result;
}

}  // namespace tools::atlas
