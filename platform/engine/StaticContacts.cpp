#include "platform/engine/StaticContacts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/PhysicsWorld.h"

namespace engine {
namespace {

// b2TestOverlap counts shapes within a rounding hair of each other as touching (a box resting
// on the ground), and their exact boxes may then miss each other by as much: boxes looked up
// for trigger contacts are grown by this.
constexpr float kTouchMargin = 1e-3f;
// How far around a trigger its static candidates are gathered: it may move this much before
// the index is asked again.
constexpr float kCandidateSlack = 0.25f;

b2AABB Grown(b2AABB box, float by) {
    box.lowerBound -= b2Vec2(by, by);
    box.upperBound += b2Vec2(by, by);
    return box;
}

const b2Transform& Identity() {
    static const b2Transform identity = [] {
        b2Transform xf;
        xf.SetIdentity();
        return xf;
    }();
    return identity;
}

PairSide SideOf(const ColliderRecord& record) { return {record.collider, record.id}; }

}  // namespace

StaticContacts::StaticContacts(PhysicsWorld& world, const Physics2D& physics) : world_(world), physics_(physics) {}

void StaticContacts::Indexed(Collider2D& collider) { added_.push_back(&collider); }

void StaticContacts::Unindexed(Collider2D& collider) {
    // Its pairs stay, orphaned: if the same triggers touch it again once it is back (indexed
    // again or given fixtures) they go on, otherwise they end after the step.
    added_.erase(std::remove(added_.begin(), added_.end(), &collider), added_.end());
    for (TouchingPair& pair : world_.contacts().table().pairs()) {
        if (pair.a != &collider && pair.b != &collider) continue;
        Collider2D& other = pair.a == &collider ? *pair.b : *pair.a;
        ColliderRecord& partner = world_.KnownRecordOf(other);
        auto& partners = partner.staticTouches;
        partners.erase(std::remove(partners.begin(), partners.end(), &collider), partners.end());
        pair.touchingPieces = 0;
        pair.orphaned = true;
        Queue(partner);
    }
}

void StaticContacts::EndPairsOf(ColliderRecord& record) {
    Collider2D& collider = *record.collider;
    if (record.indexed) {
        // A static solid: every pair it is in is with a trigger in Box2D.
        for (const TouchingPair& pair : world_.contacts().TakePairsOf(collider)) {
            Collider2D& other = pair.a == &collider ? *pair.b : *pair.a;
            auto& partners = world_.KnownRecordOf(other).staticTouches;
            partners.erase(std::remove(partners.begin(), partners.end(), &collider), partners.end());
            world_.contacts().events().push_back({ContactEvent::End, pair.a, pair.b});
        }
        return;
    }
    for (Collider2D* partner : record.staticTouches)
        world_.contacts().End(SideOf(record), SideOf(world_.KnownRecordOf(*partner)));
    record.staticTouches.clear();
}

void StaticContacts::Queue(ColliderRecord& record) {
    if (record.recheckQueued) return;
    record.recheckQueued = true;
    queued_.push_back(&record);
}

void StaticContacts::Unqueue(ColliderRecord& record) {
    if (!record.recheckQueued) return;
    record.recheckQueued = false;
    queued_.erase(std::remove(queued_.begin(), queued_.end(), &record), queued_.end());
}

void StaticContacts::CountTouches(ColliderRecord& record, std::vector<std::pair<Collider2D*, int>>& counts) {
    const b2Body& body = *record.body;
    const GameObject& self = record.collider->gameObject();
    const int layer = self.layer();
    const b2Transform& xf = body.GetTransform();
    b2AABB reach = body.GetFixtureList()->GetAABB(0);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            reach.Combine(fixture->GetAABB(child));
    }
    reach = Grown(reach, kTouchMargin);
    if (record.candidatesGeneration != world_.statics().generation() || !record.candidatesBox.Contains(reach)) {
        record.candidatesBox = Grown(reach, kCandidateSlack);
        record.candidatesGeneration = world_.statics().generation();
        record.candidates.clear();
        world_.statics().PiecesNear(record.candidatesBox, record.candidates);
    }
    // Its one box along the axes, where it is now, when the body is not turned.
    std::optional<CoreBox> core;
    if (record.axisCore && xf.q.s == 0.0f && xf.q.c == 1.0f) core = record.axisCore->Shifted(xf.p);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            const b2AABB box = Grown(fixture->GetAABB(child), kTouchMargin);
            for (const StaticPiece* piece : record.candidates) {
                if (!b2TestOverlap(piece->box, box)) continue;
                Collider2D* other = piece->collider;
                const GameObject& owner = other->gameObject();
                if (&owner == &self || !physics_.LayersCollide(layer, owner.layer())) continue;
                BoxVerdict verdict = BoxVerdict::Unsure;
                if (core && piece->axisBox) {
                    verdict = AxisBoxesOverlap(*piece->axisBox, b2_polygonRadius, *core, b2_polygonRadius);
                }
                const bool overlap = verdict != BoxVerdict::Unsure
                                         ? verdict == BoxVerdict::Overlap
                                         : b2TestOverlap(&piece->shape(), 0, &shape, child, Identity(), xf);
                if (!overlap) continue;
                auto slot = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == other; });
                if (slot == counts.end()) {
                    counts.emplace_back(other, 1);
                } else {
                    ++slot->second;
                }
            }
        }
    }
}

void StaticContacts::Recheck(ColliderRecord& record) {
    // Nothing to find and nothing to end: scenes without static solids pay nothing here.
    if (world_.statics().empty() && record.staticTouches.empty()) return;
    std::vector<std::pair<Collider2D*, int>> counts = std::move(countsSpare_);
    counts.clear();
    const b2Body* body = record.body;
    if (body != nullptr && body->IsEnabled() && !record.indexed && record.collider->isTrigger() &&
        body->GetFixtureList() != nullptr) {
        CountTouches(record, counts);
    }
    // Pairs that stopped touching end; orphaned ones are left to EndOrphans.
    for (Collider2D* partner : record.staticTouches) {
        if (std::any_of(counts.begin(), counts.end(), [&](const auto& c) { return c.first == partner; })) continue;
        world_.contacts().End(SideOf(record), SideOf(world_.KnownRecordOf(*partner)));
    }
    record.staticTouches.clear();
    for (const auto& [partner, pieces] : counts) {
        record.staticTouches.push_back(partner);
        world_.contacts().SetTouching(SideOf(record), SideOf(world_.KnownRecordOf(*partner)), pieces);
    }
    countsSpare_ = std::move(counts);
}

void StaticContacts::Update() {
    if (all_) {
        all_ = false;
        for (b2Body* body = world_.box2d().GetBodyList(); body != nullptr; body = body->GetNext()) {
            Queue(world_.RecordOfBody(*body));
        }
    }
    if (!added_.empty()) {
        // The triggers in Box2D whose boxes meet a newly indexed piece.
        struct SensorsNear final : b2QueryCallback {
            StaticContacts& contacts;
            explicit SensorsNear(StaticContacts& c) : contacts(c) {}
            bool ReportFixture(b2Fixture* fixture) override {
                if (fixture->IsSensor()) contacts.Queue(contacts.world_.RecordOfBody(*fixture->GetBody()));
                return true;
            }
        } near(*this);
        for (const Collider2D* added : added_) {
            if (const std::vector<StaticPiece>* pieces = world_.statics().PiecesOf(*added)) {
                for (const StaticPiece& piece : *pieces) world_.box2d().QueryAABB(&near, piece.box);
            }
        }
        added_.clear();
    }
    if (queued_.empty()) return;
    // Rechecking queues nothing, but the list is swapped out to keep the loop plainly finite.
    std::vector<ColliderRecord*> queued;
    queued.swap(queued_);
    for (ColliderRecord* record : queued) {
        record->recheckQueued = false;
        Recheck(*record);
    }
    queued.clear();
    queued_.swap(queued);
}

}  // namespace engine
