#include "platform/engine/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/engine/AxisBoxRay.h"
#include "platform/engine/BoxGrid.h"
#include "platform/engine/BoxOverlap.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PairIndex.h"
#include "platform/engine/RayDirection.h"
#include "platform/engine/TreeMove.h"

// Marks the rare branches of a ray cast (rebuilding an index, walking the solids Box2D holds),
// so that the common path stays small enough to be inlined.
#if defined(__GNUC__) || defined(__clang__)
#define QUILLORUN_RARELY [[gnu::cold, gnu::noinline]]
#define QUILLORUN_OUT_OF_LINE [[gnu::noinline]]
#define QUILLORUN_INLINE [[gnu::always_inline]] inline
#else
#define QUILLORUN_INLINE inline
#define QUILLORUN_RARELY
#define QUILLORUN_OUT_OF_LINE
#endif

namespace engine {
namespace {

Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetBody()->GetUserData().pointer);
}

// Box2D raises begin and end only from its own contact update, which this world does in its
// place (CollideSensors), so Box2D's touching flag is never set. Whether a contact touches is
// kept in the contact's enabled flag instead: only Box2D's solver reads that, and this world
// never solves. A contact is made enabled, that is not touching.
bool ContactTouches(const b2Contact& contact) { return !contact.IsEnabled(); }
void SetContactTouches(b2Contact& contact, bool touching) { contact.SetEnabled(!touching); }

// A fixture's user data: its polygon is a box along the axes (IsAxisBox), told once when it is
// made instead of at every overlap test.
constexpr uintptr_t kAxisBoxFixture = 1;
const b2PolygonShape* AxisBoxOf(b2Fixture& fixture) {
    if (fixture.GetUserData().pointer != kAxisBoxFixture) return nullptr;
    return static_cast<const b2PolygonShape*>(fixture.GetShape());
}

// The broad-phase proxy of a fixture's child. Box2D keeps it next to the box it hands out
// (the box is the first member of the proxy record), and offers no other way to it.
int32 ProxyOf(const b2Fixture& fixture, int32 child) {
    return reinterpret_cast<const b2FixtureProxy*>(&fixture.GetAABB(child))->proxyId;
}

// How many children a fixture's shape has, asked for every moved or rechecked body each step:
// only a loop has more than one, and its type says so without a virtual call.
int32 ChildCountOf(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_chain ? fixture.GetShape()->GetChildCount() : 1;
}

// A body's pose is written only by b2Body::SetTransform, which also works out the sine and
// cosine of its angle and each of its boxes twice. A body that slid without turning keeps its
// rotation, so PlaceBody writes its position and works out its boxes once. The two members are
// reached the one way C++ leaves open from outside a class: by naming them in an explicit
// instantiation, which is exempt from access checking.
template <typename Tag, typename Tag::Type Member>
struct ReachMember {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
struct BodyPoseMember {
    using Type = b2Transform b2Body::*;
    friend Type MemberOf(BodyPoseMember);
};
struct BodySweepMember {
    using Type = b2Sweep b2Body::*;
    friend Type MemberOf(BodySweepMember);
};
template struct ReachMember<BodyPoseMember, &b2Body::m_xf>;
template struct ReachMember<BodySweepMember, &b2Body::m_sweep>;

// The proxy record behind a fixture's child, see ProxyOf.
b2FixtureProxy& ProxyRecordOf(b2Fixture& fixture, int32 child) {
    return *reinterpret_cast<b2FixtureProxy*>(const_cast<b2AABB*>(&fixture.GetAABB(child)));
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The world z angle of a transform, in radians.
float AngleOf(const Transform& transform) {
    const Quaternion rotation = transform.rotation();
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f) return 0.0f;  // no rotation
    const Vector3 right = rotation * Vector3{1.0f, 0.0f, 0.0f};
    return std::atan2(right.y, right.x);
}

enum class ContactEvent { Begin, End };

struct PendingEvent {
    ContactEvent kind;
    Collider2D* a;
    Collider2D* b;
};

struct TouchingPair {
    std::uint64_t key = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int touchingPieces = 0;  // a collider made of several pieces touches once per pair of pieces
    bool fresh = true;       // began in this step: gets a begin, not a stay
    bool orphaned = false;   // lost its pieces while a shape was rebuilt; ends unless they return
};

// The colliders in contact, by pair: a flat array walked every step for the stays, and an
// index for the begin and end events. Erasing moves the last pair into the gap.
class PairTable final {
public:
    TouchingPair* Find(std::uint64_t key) {
        const std::size_t* slot = index_.Find(key);
        return slot != nullptr ? &pairs_[*slot] : nullptr;
    }
    void Insert(const TouchingPair& pair) {
        if (index_.Find(pair.key) != nullptr) return;  // as a map's emplace: the first stays
        index_.Set(pair.key, pairs_.size());
        pairs_.push_back(pair);
    }
    void Erase(std::uint64_t key) {
        const std::size_t* found = index_.Find(key);
        if (found == nullptr) return;
        const std::size_t slot = *found;
        index_.Erase(key);
        if (slot + 1 != pairs_.size()) {
            pairs_[slot] = pairs_.back();
            index_.Set(pairs_[slot].key, slot);
        }
        pairs_.pop_back();
    }
    template <typename Predicate>
    std::vector<TouchingPair> TakeIf(Predicate predicate) {
        std::vector<TouchingPair> taken;
        for (std::size_t i = 0; i < pairs_.size();) {
            if (predicate(pairs_[i])) {
                taken.push_back(pairs_[i]);
                Erase(pairs_[i].key);
            } else {
                ++i;
            }
        }
        return taken;
    }
    std::vector<TouchingPair>& pairs() { return pairs_; }
    std::size_t size() const { return pairs_.size(); }

private:
    PairIndex index_;
    std::vector<TouchingPair> pairs_;
};

// b2TestOverlap counts shapes within a rounding hair of each other as touching (a box
// resting on the ground), and their exact boxes may then miss each other by as much: boxes
// looked up for trigger contacts are grown by this.
constexpr float kTouchMargin = 1e-3f;
// How far around a trigger its static candidates are gathered: it may move this much before
// the tree is asked again.
constexpr float kCandidateSlack = 0.25f;

// Static pieces are stored in world coordinates.
b2Transform MakeIdentity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}
const b2Transform kIdentity = MakeIdentity();

// The tree fattens what it is given: a box shrunk by as much comes back exact. Rounding
// could leave it a hair inside the shape, and pieces that merely touch (a box resting on the
// ground) would then be missed, so each side is nudged out until it covers the exact box.
float ShrunkSide(float exact, float extension, bool lower) {
    float shrunk = lower ? exact + extension : exact - extension;
    const float outward = lower ? -INFINITY : INFINITY;
    while (lower ? shrunk - extension > exact : shrunk + extension < exact) shrunk = std::nextafter(shrunk, outward);
    return shrunk;
}

b2AABB ShrunkForTree(const b2AABB& exact) {
    const float r = b2_aabbExtension;
    return {{ShrunkSide(exact.lowerBound.x, r, true), ShrunkSide(exact.lowerBound.y, r, true)},
            {ShrunkSide(exact.upperBound.x, r, false), ShrunkSide(exact.upperBound.y, r, false)}};
}

}  // namespace

// A convex piece (or one edge of a loop) of a static solid, in world coordinates.
// What a ray asks of a static piece before it tries the shape. The grid keeps these side
// by side, so that a ray reads one small array until a piece is worth casting against.
struct PieceHead {
    b2AABB box;  // exact (with Box2D's skin around polygons)
    // Its collider's object, and its layer as a mask of one bit (a layer change re-indexes
    // the collider).
    const GameObject* owner = nullptr;
    std::uint32_t layerBit = 0;
    // Order of indexing: of two pieces a ray meets at the same distance, the earlier wins,
    // however the pieces were found.
    std::uint32_t serial = 0;
};

struct StaticPiece {
    PieceHead head;
    Collider2D* collider = nullptr;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    bool isEdge = false;
    // Most level pieces are boxes along the axes, which a ray meets more cheaply.
    bool isAxisBox = false;
    AxisBoxRay axisBox;
    int32 proxy = b2_nullNode;
    // All the pieces of its collider, when there are several: rays from inside pass them over.
    const std::vector<StaticPiece>* siblings = nullptr;
    const b2Shape& shape() const { return isEdge ? static_cast<const b2Shape&>(edge) : polygon; }
};

namespace {

struct StaticClosestHit;

}  // namespace

struct Physics2D::World final : b2ContactFilter {
    explicit World(Physics2D& owner) : physics(owner), box2d(b2Vec2(0.0f, 0.0f)) {
        box2d.SetContactFilter(this);
        box2d.SetAllowSleeping(false);
        // No force is ever applied: each step need not walk every body to clear them.
        box2d.SetAutoClearForces(false);
    }

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return false;
        const Collider2D* a = ColliderOf(fixtureA);
        const Collider2D* b = ColliderOf(fixtureB);
        if (&a->gameObject() == &b->gameObject()) return false;
        return physics.LayersCollide(a->gameObject().layer(), b->gameObject().layer());
    }

    // What b2World::Step does with a step of no time (find new pairs, then update every pair
    // with a body awake), with the sensor test worked out directly for boxes along the axes.
    void CollideSensors();
    std::uint64_t collideStamp = 0;  // counts the contact updates
    // The core box of a fixture's box along the axes where its body is now, as PlacedCoreBox
    // gives it; false when the body is turned. A body of one fixture keeps it for the rest of
    // the update: a walker among others is in several pairs.
    bool CoreOf(b2Fixture& fixture, const b2PolygonShape& box, CoreBox& core) const {
        const b2Body& body = *fixture.GetBody();
        if (fixture.GetNext() != nullptr || body.GetFixtureList() != &fixture) {
            return PlacedCoreBox(box, body.GetTransform(), core);
        }
        Collider2D& collider = *ColliderOf(&fixture);
        if (collider.coreStamp_ != collideStamp) {
            collider.coreStamp_ = collideStamp;
            CoreBox placed{};
            collider.coreAxis_ = PlacedCoreBox(box, body.GetTransform(), placed);
            collider.coreLower_ = FromB2(placed.lower);
            collider.coreUpper_ = FromB2(placed.upper);
        }
        core = {ToB2(collider.coreLower_), ToB2(collider.coreUpper_)};
        return collider.coreAxis_;
    }
    // Ends a contact that touched and lets Box2D destroy it.
    void DropContact(b2ContactManager& manager, b2Contact& contact) {
        if (ContactTouches(contact)) {
            SetContactTouches(contact, false);
            Touch(&contact, -1);
        }
        manager.Destroy(&contact);
    }
    // Box2D is about to destroy the contacts of a body (of one of its fixtures, if given), in
    // the order of the body's list: those that touched end first, as Box2D would end them.
    void EndTouches(const b2Body& body, const b2Fixture* only = nullptr) {
        for (const b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            if (only != nullptr && contact.GetFixtureA() != only && contact.GetFixtureB() != only) continue;
            if (!ContactTouches(contact)) continue;
            SetContactTouches(contact, false);
            Touch(&contact, -1);
        }
    }
    // Box2D fattens a moved box by a fixed margin and, told how far it moved, by four times
    // that ahead of it; SetTransform tells it nothing, so a body walking a few units a second
    // leaves its box every few steps and is put back into the tree (and looked up for new
    // pairs). Moving the proxies first leaves room ahead of the body, as much as Box2D keeps
    // (told of the longest lead, whatever the speed): placing the body then finds them inside
    // their boxes and leaves them be. Only small moves without turning: a box far ahead of a
    // teleported body would be shrunk at once.
    void LeadProxies(b2Body& body, b2Vec2 to) {
        const b2Vec2 displacement = to - body.GetPosition();
        if (!(std::fabs(displacement.x) < kMostLead && std::fabs(displacement.y) < kMostLead)) return;
        const b2Vec2 lead(LeadAlong(displacement.x), LeadAlong(displacement.y));
        b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(box2d.GetContactManager()).m_broadPhase;
        for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            for (int32 child = 0; child < ChildCountOf(*fixture); ++child) {
                // Where its box goes, near enough: the tree keeps a margin around it anyway.
                b2AABB box = fixture->GetAABB(child);
                box.lowerBound += displacement;
                box.upperBound += displacement;
                MoveProxy(broadPhase, ProxyOf(*fixture, child), box, lead);
            }
        }
    }
    // Box2D shrinks a box that reaches more than four margins past its shape.
    static constexpr float kMostLead = 0.9f * b2_aabbExtension;
    // Slower than this a body is taken to rest along that axis (a walker held on the ground
    // settles by rounding hairs), and its box is not stretched there.
    static constexpr float kLeastLeadingMove = 1e-3f;
    static float LeadAlong(float move) {
        return std::fabs(move) < kLeastLeadingMove ? move : std::copysign(kMostLead, move);
    }

    // What b2Body::SetTransform does for a body that keeps its angle: the rotation it holds is
    // the one worked out from that angle, the centre of mass follows the position, and each box
    // is worked out where the body now is and handed to the broad phase with no displacement
    // (SetTransform's swept box from the same pose twice is that box).
    void PlaceBody(b2Body& body, b2Vec2 position) {
        b2Transform& pose = body.*MemberOf(BodyPoseMember{});
        b2Sweep& sweep = body.*MemberOf(BodySweepMember{});
        pose.p = position;
        sweep.c = b2Mul(pose, sweep.localCenter);
        sweep.c0 = sweep.c;
        b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(box2d.GetContactManager()).m_broadPhase;
        for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            for (int32 child = 0; child < ChildCountOf(*fixture); ++child) {
                b2FixtureProxy& proxy = ProxyRecordOf(*fixture, child);
                b2AABB box;
                if (fixture->GetType() == b2Shape::e_polygon) {
                    box = PolygonBounds(*static_cast<const b2PolygonShape*>(fixture->GetShape()), pose);
                } else {
                    fixture->GetShape()->ComputeAABB(&box, pose, proxy.childIndex);
                }
                proxy.aabb.Combine(box, box);
                MoveProxy(broadPhase, proxy.proxyId, proxy.aabb, box.GetCenter() - box.GetCenter());
            }
        }
    }

    void DestroyFixtures(b2Body& body) {
        while (b2Fixture* fixture = body.GetFixtureList()) {
            EndTouches(body, fixture);
            body.DestroyFixture(fixture);
        }
    }

    void Touch(b2Contact* contact, int delta) {
        const b2Fixture* fixtureA = contact->GetFixtureA();
        const b2Fixture* fixtureB = contact->GetFixtureB();
        if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) return;
        Collider2D* a = ColliderOf(fixtureA);
        Collider2D* b = ColliderOf(fixtureB);
        if (a->id_ > b->id_) std::swap(a, b);
        const std::uint64_t key = (static_cast<std::uint64_t>(a->id_) << 32u) | b->id_;
        TouchingPair* pair = touching.Find(key);
        if (delta > 0) {
            if (pair == nullptr) {
                touching.Insert(TouchingPair{key, a, b, 1, true, false});
                events.push_back({ContactEvent::Begin, a, b});
            } else {
                ++pair->touchingPieces;
                pair->orphaned = false;
            }
            return;
        }
        if (pair == nullptr) return;
        if (--pair->touchingPieces > 0) return;
        if (rebuilding == a || rebuilding == b) {
            pair->orphaned = true;
            return;
        }
        events.push_back({ContactEvent::End, a, b});
        touching.Erase(key);
    }

    void EndOrphans() {
        for (const TouchingPair& pair :
             touching.TakeIf([](const TouchingPair& p) { return p.orphaned && p.touchingPieces <= 0; })) {
            events.push_back({ContactEvent::End, pair.a, pair.b});
        }
    }

    // Orders the two colliders of a pair by id and gives the pair's key.
    static std::uint64_t PairKey(Collider2D*& a, Collider2D*& b) {
        if (a->id_ > b->id_) std::swap(a, b);
        return (static_cast<std::uint64_t>(a->id_) << 32u) | b->id_;
    }

    Physics2D& physics;
    b2World box2d;
    PairTable touching;
    std::vector<PendingEvent> events;
    std::vector<Collider2D*> moved;
    std::vector<Collider2D*> movedSpare;  // the other buffer of `moved`, kept for its capacity
    std::vector<std::pair<Collider2D*, Collider2D*>> staysSpare;
    std::vector<PendingEvent> eventsSpare;
    const Collider2D* rebuilding = nullptr;
    std::uint32_t nextId = 1;
    std::size_t colliderCount = 0;

    // The static index: solid colliders that never move, outside Box2D, so that rays and
    // the broad phase of each step do not walk them. Their trigger contacts are found by
    // hand after each step and go into the same table and event list.
    b2DynamicTree staticTree;
    std::unordered_map<const Collider2D*, std::vector<StaticPiece>> staticPieces;
    std::size_t staticProxyCount = 0;
    bool staticTreeDirty = false;
    std::uint32_t staticGeneration = 1;  // changes with the index: cached candidates are stale
    std::uint32_t nextPieceSerial = 1;
    // The same pieces in a grid of map cells, for the short rays that are nearly all rays
    // (a body's probes): a few cells answer them where the tree is walked from its root.
    BoxGrid staticGrid;
    struct GridPiece {
        PieceHead head;
        const StaticPiece* piece;
    };
    std::vector<GridPiece> gridPieces;  // by the grid's box index
    std::uint32_t gridGeneration = 0;   // the staticGeneration it was built for
    std::uint32_t gridLayers = 0;       // of every indexed piece: a ray on none of them skips the index
    // Layers of the colliders waiting in `moved` that are, or are about to be, solid: a ray
    // on none of them does not need the moved colliders brought up to date first.
    std::uint32_t movedSolidLayers = 0;
    std::uint32_t movedLayers = 0;  // of every collider waiting there, for rays that see triggers
    std::vector<std::pair<Collider2D*, int>> countsSpare;
    std::vector<Collider2D*> recheck;      // colliders in Box2D to check against the index
    std::vector<Collider2D*> staticAdded;  // indexed since the last step: triggers near them are checked
    bool recheckAll = false;               // the layer matrix changed
    bool refilterAll = false;              // and so Box2D's pairs are filtered again in the next step

    // A static tree gives its best shape when built bottom-up, which is done lazily: levels
    // add their pieces one by one, and only the first query after a change pays.
    void RefreshStaticTree() {
        if (!staticTreeDirty) return;
        staticTreeDirty = false;
        if (staticProxyCount > 1) staticTree.RebuildBottomUp();
    }

    // Rebuilt lazily too, and apart from the tree: a short ray after a change pays only for this.
    void RefreshStaticGrid() {
        if (gridGeneration != staticGeneration) RebuildStaticGrid();
    }
    QUILLORUN_RARELY void RebuildStaticGrid() {
        gridGeneration = staticGeneration;
        gridPieces.clear();
        gridLayers = 0;
        for (const auto& [collider, pieces] : staticPieces) {
            for (const StaticPiece& piece : pieces) {
                gridPieces.push_back({piece.head, &piece});
                gridLayers |= piece.head.layerBit;
            }
        }
        // In indexing order, so that the grid's layout does not hang on the map's.
        std::sort(gridPieces.begin(), gridPieces.end(),
                  [](const GridPiece& a, const GridPiece& b) { return a.head.serial < b.head.serial; });
        std::vector<BoxGrid::Box> boxes;
        boxes.reserve(gridPieces.size());
        for (const GridPiece& entry : gridPieces) {
            boxes.push_back({FromB2(entry.head.box.lowerBound), FromB2(entry.head.box.upperBound)});
        }
        staticGrid.Build(boxes);
    }

    // The colliders Box2D holds, by layer, for the one question a ray asks before it casts
    // there: does one of them, on a layer of the mask and not the caster's, have a box that
    // meets the segment? The boxes of the layers last asked for are kept side by side until one
    // of their colliders is brought up to date, and most rays answer with one test against the
    // box around them all. One index holds the solids (for rays that pass triggers over), one
    // every collider (for rays that report triggers).
    struct NearIndex {
        struct Member {
            const GameObject* owner;
            const b2Body* body;
        };
        struct NearBox {
            const GameObject* owner;
            b2AABB box;
        };
        std::vector<const Collider2D*> members;
        std::array<std::vector<Member>, Layers::kCount> byLayer;
        std::uint32_t layers = 0;  // with at least one member
        bool sorted = true;        // a member came, went or changed layer since: sort again
        std::uint32_t boxLayers = 0;
        bool boxesCurrent = false;
        b2AABB around{};
        std::vector<NearBox> boxes;

        void Add(const Collider2D& collider) {
            members.push_back(&collider);
            sorted = false;
        }
        void Remove(const Collider2D& collider) {
            members.erase(std::remove(members.begin(), members.end(), &collider), members.end());
            sorted = false;
        }
        void Moved(int layer) {
            if ((LayerMask::Of(layer).value & boxLayers) != 0) boxesCurrent = false;
        }

        // Asked by every ray and area question, and nearly always answered by the first tests:
        // inlined into them, with the walk of the boxes left out of line.
        QUILLORUN_INLINE bool MayHit(const b2AABB& segment, const GameObject* caster, LayerMask mask) {
            if (!sorted) Sort();
            const std::uint32_t asked = layers & mask.value;
            if (asked == 0) return false;
            if (!boxesCurrent || asked != boxLayers) RebuildBoxes(asked);
            if (!b2TestOverlap(around, segment)) return false;
            if (boxes.size() <= kMostWalked) return AnyWalked(segment, caster);
            // Most questions end at the heights of the one column they lie in.
            const BoxGrid::Cells cells = grid.CoverColumns(segment.lowerBound.x, segment.upperBound.x);
            return AnySpanMeets(cells, segment) && AnyInGrid(cells, segment, caster);
        }

        // Past a handful of boxes, a grid of them answers instead of walking them all. It has
        // columns only (every box and query at height 0): these boxes are few and spread over
        // the whole level, a lift among them moves every step, and a row of map cells is cheap
        // to build again where the level's whole area of cells is not.
        static constexpr std::size_t kMostWalked = 8;
        BoxGrid grid;

        // The test of one box, always inlined into the walks below (a call per box costs more
        // than the test).
        struct Meets {
            const b2AABB& segment;
            const GameObject* caster;
            QUILLORUN_INLINE bool operator()(const NearBox& near) const {
                return near.owner != caster && b2TestOverlap(near.box, segment);
            }
        };
        struct MeetsIndexed {
            const std::vector<NearBox>& boxes;
            Meets meets;
            QUILLORUN_INLINE bool operator()(std::uint32_t index) const { return meets(boxes[index]); }
        };

        QUILLORUN_OUT_OF_LINE bool AnyWalked(const b2AABB& segment, const GameObject* caster) const {
            const Meets meets{segment, caster};
            for (const NearBox& near : boxes) {
                if (meets(near)) return true;
            }
            return false;
        }
        QUILLORUN_OUT_OF_LINE bool AnyInGrid(const BoxGrid::Cells& cells, const b2AABB& segment,
                                             const GameObject* caster) const {
            return grid.AnyNear(cells, MeetsIndexed{boxes, Meets{segment, caster}});
        }

        // The heights each column's boxes reach, for a grid without rows: a body's probes
        // mostly ask below the bricks and boxes of their columns, which one test then answers.
        // Boxes the grid lists apart (wider than it places) reach into every column.
        struct Span {
            float lower;
            float upper;
        };
        std::vector<Span> spans;  // by column; empty when some box is not finite
        QUILLORUN_INLINE bool AnySpanMeets(const BoxGrid::Cells& cells, const b2AABB& segment) const {
            if (spans.empty()) return true;
            for (int column = cells.x0; column <= cells.x1; ++column) {
                const Span& span = spans[static_cast<std::size_t>(column)];
                // As b2TestOverlap's heights: a box a segment misses lies inside its span.
                if (!(segment.lowerBound.y - span.upper > 0.0f) && !(span.lower - segment.upperBound.y > 0.0f)) {
                    return true;
                }
            }
            return false;
        }
        void MeasureSpans() {
            spans.assign(static_cast<std::size_t>(std::max(grid.columns(), 0)), Span{INFINITY, -INFINITY});
            for (const NearBox& near : boxes) {
                const b2AABB& box = near.box;
                if (!std::isfinite(box.lowerBound.x) || !std::isfinite(box.lowerBound.y) ||
                    !std::isfinite(box.upperBound.x) || !std::isfinite(box.upperBound.y)) {
                    spans.clear();
                    return;
                }
                BoxGrid::Cells cover = grid.Cover({box.lowerBound.x, 0.0f}, {box.upperBound.x, 0.0f});
                if (cover.count() > BoxGrid::kMostCellsPerBox) cover = {0, grid.columns() - 1, 0, 0};
                for (int column = cover.x0; column <= cover.x1; ++column) {
                    Span& span = spans[static_cast<std::size_t>(column)];
                    span.lower = std::min(span.lower, box.lowerBound.y);
                    span.upper = std::max(span.upper, box.upperBound.y);
                }
            }
        }

        // Polygons have one child; only loops need the shape asked.
        static int32 ChildCount(const b2Fixture& fixture) {
            return fixture.GetType() == b2Shape::e_chain ? fixture.GetShape()->GetChildCount() : 1;
        }

        QUILLORUN_RARELY void RebuildBoxes(std::uint32_t asked) {
            boxLayers = asked;
            boxesCurrent = true;
            boxes.clear();
            around = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};  // meets nothing
            for (std::uint32_t left = asked; left != 0; left &= left - 1) {
                for (const Member& member : byLayer[static_cast<std::size_t>(std::countr_zero(left))]) {
                    for (const b2Fixture* f = member.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                        for (int32 child = 0; child < ChildCount(*f); ++child) {
                            boxes.push_back({member.owner, f->GetAABB(child)});
                            around.Combine(f->GetAABB(child));
                        }
                    }
                }
            }
            if (boxes.size() <= kMostWalked) return;
            std::vector<BoxGrid::Box> cells;
            cells.reserve(boxes.size());
            for (const NearBox& near : boxes) cells.push_back({{near.box.lowerBound.x, 0.0f}, {near.box.upperBound.x, 0.0f}});
            grid.Build(cells);
            MeasureSpans();
        }

        QUILLORUN_RARELY void Sort() {
            sorted = true;
            boxesCurrent = false;
            for (auto& list : byLayer) list.clear();
            layers = 0;
            for (const Collider2D* member : members) {
                const int layer = member->gameObject().layer();
                if (layer < 0 || layer >= Layers::kCount) continue;
                byLayer[static_cast<std::size_t>(layer)].push_back({&member->gameObject(), member->body_});
                layers |= LayerMask::Of(layer).value;
            }
        }
    };
    NearIndex solidsInBox2D;  // a ray that passes triggers over can only find these there
    NearIndex allInBox2D;

    // Bodies that moved or changed since the last step. Box2D updates a contact in a step only
    // when one of its two bodies is awake, so every other body sleeps: a contact between two
    // that stood still keeps the state it had, as it would if Box2D worked it out again.
    std::vector<Collider2D*> woken;
    void Wake(Collider2D& collider) {
        if (collider.woken_ || collider.body_ == nullptr) return;
        collider.woken_ = true;
        collider.body_->SetAwake(true);
        woken.push_back(&collider);
    }
    void Unwake(Collider2D& collider) {
        if (!collider.woken_) return;
        collider.woken_ = false;
        woken.erase(std::remove(woken.begin(), woken.end(), &collider), woken.end());
    }
    void SleepAll() {
        for (Collider2D* collider : woken) {
            collider->woken_ = false;
            if (collider->body_ != nullptr) collider->body_->SetAwake(false);
        }
        woken.clear();
    }

    // Keeps a collider's place in the two indexes up to date with its body.
    void Recount(Collider2D& collider) {
        const b2Body* body = collider.body_;
        const b2Fixture* first = body != nullptr && body->IsEnabled() ? body->GetFixtureList() : nullptr;
        const bool present = first != nullptr;
        const bool solid = present && !first->IsSensor();
        if (present != collider.countedPresent_) {
            collider.countedPresent_ = present;
            present ? allInBox2D.Add(collider) : allInBox2D.Remove(collider);
        }
        if (solid != collider.countedSolid_) {
            collider.countedSolid_ = solid;
            solid ? solidsInBox2D.Add(collider) : solidsInBox2D.Remove(collider);
        }
    }
    // Its fixtures moved or were rebuilt: the boxes kept of its layer are stale.
    void PresentMoved(const Collider2D& collider) {
        if (!collider.countedPresent_) return;
        const int layer = collider.gameObject().layer();
        allInBox2D.Moved(layer);
        if (collider.countedSolid_) solidsInBox2D.Moved(layer);
    }
    // Whether Box2D may hold what a ray looks for near its segment. Inlined into every ray and
    // area question: the call and what it has to keep around it cost more than the usual answer.
    QUILLORUN_INLINE bool Box2DMayHit(const b2AABB& segment, const GameObject* caster, LayerMask mask, bool hitTriggers) {
        return (hitTriggers ? allInBox2D : solidsInBox2D).MayHit(segment, caster, mask);
    }

    void QueueRecheck(Collider2D& collider) {
        if (collider.recheckQueued_) return;
        collider.recheckQueued_ = true;
        recheck.push_back(&collider);
    }

    // Takes a static collider out of the index. Its pairs stay, orphaned: if the same
    // triggers touch it again once it is back (re-indexed or given fixtures) they go on,
    // otherwise they end after the step.
    void Unindex(Collider2D& collider) {
        if (!collider.indexed_) return;
        collider.indexed_ = false;
        const auto found = staticPieces.find(&collider);
        if (found != staticPieces.end()) {
            for (const StaticPiece& piece : found->second) staticTree.DestroyProxy(piece.proxy);
            staticProxyCount -= found->second.size();
            staticPieces.erase(found);
            staticTreeDirty = true;
            ++staticGeneration;
        }
        staticAdded.erase(std::remove(staticAdded.begin(), staticAdded.end(), &collider), staticAdded.end());
        for (TouchingPair& pair : touching.pairs()) {
            if (pair.a != &collider && pair.b != &collider) continue;
            Collider2D& other = pair.a == &collider ? *pair.b : *pair.a;
            auto& partners = other.staticTouches_;
            partners.erase(std::remove(partners.begin(), partners.end(), &collider), partners.end());
            pair.touchingPieces = 0;
            pair.orphaned = true;
            QueueRecheck(other);
        }
    }

    // Ends every pair of a collider with static solids, at once, as Box2D does for its own.
    void EndStaticPairs(Collider2D& collider) {
        if (collider.indexed_) {
            for (const TouchingPair& pair :
                 touching.TakeIf([&](const TouchingPair& p) { return p.a == &collider || p.b == &collider; })) {
                Collider2D& other = pair.a == &collider ? *pair.b : *pair.a;
                auto& partners = other.staticTouches_;
                partners.erase(std::remove(partners.begin(), partners.end(), &collider), partners.end());
                events.push_back({ContactEvent::End, pair.a, pair.b});
            }
            return;
        }
        for (Collider2D* partner : collider.staticTouches_) {
            Collider2D* a = &collider;
            Collider2D* b = partner;
            const std::uint64_t key = PairKey(a, b);
            if (touching.Find(key) == nullptr) continue;
            touching.Erase(key);
            events.push_back({ContactEvent::End, a, b});
        }
        collider.staticTouches_.clear();
    }

    void Index(Collider2D& collider, const std::vector<std::vector<b2Vec2>>& polygons,
               const std::vector<std::vector<b2Vec2>>& loops) {
        std::vector<StaticPiece>& pieces = staticPieces[&collider];
        for (const auto& points : polygons) {
            StaticPiece& piece = pieces.emplace_back();
            piece.collider = &collider;
            piece.polygon.Set(points.data(), static_cast<int32>(points.size()));
            piece.isAxisBox = AxisBoxRay::Describe(piece.polygon, piece.axisBox);
        }
        for (const auto& points : loops) {
            b2ChainShape chain;
            chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
            // Two-sided edges, as a loop fixture casts and overlaps them.
            for (int32 i = 0; i + 1 < chain.m_count; ++i) {
                StaticPiece& piece = pieces.emplace_back();
                piece.collider = &collider;
                piece.isEdge = true;
                piece.edge.SetTwoSided(chain.m_vertices[i], chain.m_vertices[i + 1]);
            }
        }
        // Pieces have their final addresses now: the tree refers to them.
        const bool several = pieces.size() > 1 || (!pieces.empty() && pieces.front().isEdge);
        for (StaticPiece& piece : pieces) {
            piece.head.owner = &collider.gameObject();
            piece.head.layerBit = LayerMask::Of(collider.gameObject().layer()).value;
            piece.head.serial = nextPieceSerial++;
            if (several) piece.siblings = &pieces;
            piece.shape().ComputeAABB(&piece.head.box, kIdentity, 0);
            piece.proxy = staticTree.CreateProxy(ShrunkForTree(piece.head.box), &piece);
        }
        staticProxyCount += pieces.size();
        staticTreeDirty = true;
        ++staticGeneration;
        collider.indexed_ = true;
        collider.indexedLayer_ = collider.gameObject().layer();
        staticAdded.push_back(&collider);
    }

    // Brings one Box2D collider's pairs with static solids up to date: what Box2D's contact
    // update does for sensors, over the static index.
    void Recheck(Collider2D& collider);
    // Whether a trigger is still inside the room Settle left it, so that checking it again
    // would find what it found last time.
    bool StillSettled(const Collider2D& collider) const;
    // Works out that room after a check, where every pair with a candidate is certain to stay
    // as it is over a box of displacements (boxes along the axes, clear of the unsure band).
    void Settle(Collider2D& collider, const b2AABB& reach);
    void RecheckQueued();

    // The parts of a ray cast.
    QUILLORUN_RARELY Collider2D* FirstHolding(b2Vec2 point, LayerMask mask, const GameObject* caster,
                                              bool includeTriggers);
    void CastStatic(StaticClosestHit& ray);
    // CastStatic for a ray along the y axis, answered from what the caster's same ray (the same
    // mask, start and end heights) found before when it starts where that answer still holds.
    void CastStaticUpright(StaticClosestHit& ray, const GameObject& caster);

    // A body's probes are the same rays frame after frame, shifted sideways as it walks: what
    // the static index answered is kept with the x range of starts over which no other piece
    // comes into the ray's column and the piece it met (if any) still lies under all of it.
    struct UprightRay {
        std::uint32_t generation = 0;  // of the static index; 0: empty
        std::uint32_t mask = 0;
        std::uint32_t fromY = 0;  // the bits of the start and end heights
        std::uint32_t toY = 0;
        float lowestX = 0.0f;  // starts from here to there, both included, give the same answer
        float highestX = 0.0f;
        const StaticPiece* piece = nullptr;
        std::uint32_t serial = 0;
        b2Vec2 normal{0.0f, 0.0f};
        float fraction = 1.0f;
    };
    struct UprightRays {
        std::array<UprightRay, 4> rays{};  // a body casts two or three such probes
        std::uint32_t next = 0;            // the one to replace
    };
    std::vector<UprightRays> uprightRays;
    PairIndex uprightRaysOf;  // by the caster's handle
    // Past this many casters kept, all are dropped (pooled and destroyed objects leave theirs).
    static constexpr std::size_t kMostUprightCasters = 4096;
    // How far sideways a kept answer may reach: the pieces within are looked up when it is kept.
    static constexpr float kUprightReach = 0.56f;
    void RememberUpright(const StaticClosestHit& ray, UprightRays& kept);
    QUILLORUN_INLINE bool StaticMayHit(const b2AABB& area, LayerMask mask, const GameObject* caster);
    QUILLORUN_OUT_OF_LINE bool StaticMayHitInGrid(const b2AABB& area, LayerMask mask, const GameObject* caster) const;
    QUILLORUN_RARELY void CastStaticTree(StaticClosestHit& ray);
    QUILLORUN_RARELY bool CastBox2D(b2Vec2 from, b2Vec2 end, LayerMask mask, const GameObject* caster, bool hitTriggers,
                                    RaycastHit2D& hit);

    // Queues the sensors whose boxes overlap a static piece.
    struct SensorsNear final : b2QueryCallback {
        World* world = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->IsSensor()) world->QueueRecheck(*ColliderOf(fixture));
            return true;
        }
    };
};

namespace {

// Static pieces whose boxes overlap a query box.
struct StaticCandidates {
    const b2DynamicTree* tree = nullptr;
    std::vector<const StaticPiece*>* found = nullptr;
    bool QueryCallback(int32 proxy) {
        found->push_back(static_cast<const StaticPiece*>(tree->GetUserData(proxy)));
        return true;
    }
};

}  // namespace

void Physics2D::World::Recheck(Collider2D& collider) {
    // Nothing to find and nothing to end: scenes without static solids pay nothing here.
    if (staticProxyCount == 0 && collider.staticTouches_.empty()) return;
    if (StillSettled(collider)) return;
    collider.settled_ = false;
    // Pieces touched, by static partner; few, so a flat list.
    std::vector<std::pair<Collider2D*, int>> counts = std::move(countsSpare);
    counts.clear();
    b2Body* body = collider.body_;
    if (body != nullptr && body->IsEnabled() && !collider.indexed_ && collider.isTrigger() &&
        body->GetFixtureList() != nullptr) {
        const GameObject& self = collider.gameObject();
        const int layer = self.layer();
        const b2Transform& xf = body->GetTransform();
        const b2Vec2 margin(kTouchMargin, kTouchMargin);
        b2AABB reach = body->GetFixtureList()->GetAABB(0);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            for (int32 child = 0; child < ChildCountOf(*fixture); ++child) {
                reach.Combine(fixture->GetAABB(child));
            }
        }
        reach.lowerBound -= margin;
        reach.upperBound += margin;
        const bool cached =
            collider.candidatesGeneration_ == staticGeneration && collider.candidatesLower_.x <= reach.lowerBound.x &&
            collider.candidatesLower_.y <= reach.lowerBound.y && reach.upperBound.x <= collider.candidatesUpper_.x &&
            reach.upperBound.y <= collider.candidatesUpper_.y;
        if (!cached) {
            RefreshStaticTree();
            b2AABB wide = reach;
            const b2Vec2 slack(kCandidateSlack, kCandidateSlack);
            wide.lowerBound -= slack;
            wide.upperBound += slack;
            collider.staticCandidates_.clear();
            StaticCandidates query{&staticTree, &collider.staticCandidates_};
            staticTree.Query(&query, wide);
            collider.candidatesLower_ = FromB2(wide.lowerBound);
            collider.candidatesUpper_ = FromB2(wide.upperBound);
            collider.candidatesGeneration_ = staticGeneration;
        }
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            const b2Shape& shape = *fixture->GetShape();
            const b2PolygonShape* axisBox = AxisBoxOf(*fixture);
            for (int32 child = 0; child < ChildCountOf(*fixture); ++child) {
                b2AABB box = fixture->GetAABB(child);
                box.lowerBound -= margin;
                box.upperBound += margin;
                for (const StaticPiece* piece : collider.staticCandidates_) {
                    if (!b2TestOverlap(piece->head.box, box)) continue;
                    Collider2D* other = piece->collider;
                    const GameObject& owner = other->gameObject();
                    if (&owner == &self || !physics.LayersCollide(layer, owner.layer())) continue;
                    const bool overlap = piece->isAxisBox && axisBox != nullptr
                                             ? BoxesOverlap(piece->polygon, kIdentity, *axisBox, xf)
                                             : ShapesOverlap(piece->shape(), 0, kIdentity, shape, child, xf);
                    if (!overlap) continue;
                    auto slot =
                        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == other; });
                    if (slot == counts.end()) {
                        counts.emplace_back(other, 1);
                    } else {
                        ++slot->second;
                    }
                }
            }
        }
        Settle(collider, reach);
    }
    // Pairs that stopped touching end; orphaned ones are left to EndOrphans.
    for (Collider2D* partner : collider.staticTouches_) {
        if (std::any_of(counts.begin(), counts.end(), [&](const auto& c) { return c.first == partner; })) continue;
        Collider2D* a = &collider;
        Collider2D* b = partner;
        const std::uint64_t key = PairKey(a, b);
        if (touching.Find(key) == nullptr) continue;
        touching.Erase(key);
        events.push_back({ContactEvent::End, a, b});
    }
    collider.staticTouches_.clear();
    for (const auto& [partner, pieces] : counts) {
        collider.staticTouches_.push_back(partner);
        Collider2D* a = &collider;
        Collider2D* b = partner;
        const std::uint64_t key = PairKey(a, b);
        if (TouchingPair* pair = touching.Find(key)) {
            pair->touchingPieces = pieces;
            pair->orphaned = false;
        } else {
            touching.Insert(TouchingPair{key, a, b, pieces, true, false});
            events.push_back({ContactEvent::Begin, a, b});
        }
    }
    countsSpare = std::move(counts);
}

namespace {

// A share of the largest coordinate, well above what rounding moves a box or a gap by.
float SettleSlack(float largest) { return 1e-6f + 1e-6f * largest; }

float LargestOf(const CoreBox& box) {
    return std::max(std::max(std::fabs(box.lower.x), std::fabs(box.upper.x)),
                    std::max(std::fabs(box.lower.y), std::fabs(box.upper.y)));
}

// The displacements of a box, from where it is, that keep a property of it.
struct Room {
    b2Vec2 least{-INFINITY, -INFINITY};
    b2Vec2 most{INFINITY, INFINITY};
    bool open = true;  // false: some pair could not be bounded, so there is no room at all

    void AtLeastX(float value, float slack) { least.x = std::max(least.x, value + slack); }
    void AtLeastY(float value, float slack) { least.y = std::max(least.y, value + slack); }
    void AtMostX(float value, float slack) { most.x = std::min(most.x, value - slack); }
    void AtMostY(float value, float slack) { most.y = std::min(most.y, value - slack); }
};

// Keeps two boxes' skinned bounds apart along the axis where they are now apart (d1 and d2
// as b2TestOverlap computes them: a positive one parts them).
void KeepApart(const b2AABB& piece, const b2AABB& box, float slack, Room& room) {
    const b2Vec2 d1 = box.lowerBound - piece.upperBound;
    const b2Vec2 d2 = piece.lowerBound - box.upperBound;
    const float widest = std::max(std::max(d1.x, d1.y), std::max(d2.x, d2.y));
    if (d1.x == widest) {
        room.AtLeastX(-d1.x, slack);
    } else if (d1.y == widest) {
        room.AtLeastY(-d1.y, slack);
    } else if (d2.x == widest) {
        room.AtMostX(d2.x, slack);
    } else {
        room.AtMostY(d2.y, slack);
    }
}

// Keeps a trigger's core box where AxisBoxesOverlap(piece, trigger) stays certain of its
// verdict: overlapping cores stay level along the axis they share and within the inner reach
// along the other; parted ones stay beyond the outer reach along an axis where they are.
void KeepVerdict(const CoreBox& piece, float radiusPiece, const CoreBox& trigger, float radiusTrigger, float slack,
                 Room& room) {
    const CoreBox& a = piece;
    const CoreBox& b = trigger;
    const BoxVerdict verdict = AxisBoxesOverlap(a, radiusPiece, b, radiusTrigger);
    if (verdict == BoxVerdict::Unsure) {
        room.open = false;
        return;
    }
    const float gapX = std::max(std::max(b.lower.x - a.upper.x, a.lower.x - b.upper.x), 0.0f);
    const float gapY = std::max(std::max(b.lower.y - a.upper.y, a.lower.y - b.upper.y), 0.0f);
    const float reach = radiusPiece + radiusTrigger;
    const float band = std::min(1e-4f + 4e-6f * LargestOf(a), 0.5f * reach);
    if (verdict == BoxVerdict::Overlap) {
        const float inner = reach - band;
        if (gapX == 0.0f) {
            room.AtLeastX(a.lower.x - b.upper.x, slack);
            room.AtMostX(a.upper.x - b.lower.x, slack);
            room.AtLeastY(a.lower.y - inner - b.upper.y, slack);
            room.AtMostY(a.upper.y + inner - b.lower.y, slack);
        } else if (gapY == 0.0f) {
            room.AtLeastY(a.lower.y - b.upper.y, slack);
            room.AtMostY(a.upper.y - b.lower.y, slack);
            room.AtLeastX(a.lower.x - inner - b.upper.x, slack);
            room.AtMostX(a.upper.x + inner - b.lower.x, slack);
        } else {
            room.open = false;  // a corner within reach
        }
        return;
    }
    const float outer = reach + band;
    if (gapY > outer) {
        b.lower.y >= a.upper.y ? room.AtLeastY(a.upper.y + outer - b.lower.y, slack)
                               : room.AtMostY(a.lower.y - outer - b.upper.y, slack);
    } else if (gapX > outer) {
        b.lower.x >= a.upper.x ? room.AtLeastX(a.upper.x + outer - b.lower.x, slack)
                               : room.AtMostX(a.lower.x - outer - b.upper.x, slack);
    } else {
        room.open = false;  // parted across a corner only
    }
}

}  // namespace

bool Physics2D::World::StillSettled(const Collider2D& collider) const {
    if (!collider.settled_ || collider.settledGeneration_ != staticGeneration) return false;
    // Still a trigger with fixtures, as when it settled (what would change that clears it too).
    const b2Body* body = collider.body_;
    if (body == nullptr || !body->IsEnabled() || collider.indexed_ || !collider.isTrigger() ||
        body->GetFixtureList() == nullptr) {
        return false;
    }
    const b2Vec2 at = body->GetPosition();
    const float dx = at.x - collider.settledAt_.x;
    const float dy = at.y - collider.settledAt_.y;
    return collider.settledLeast_.x <= dx && dx <= collider.settledMost_.x && collider.settledLeast_.y <= dy &&
           dy <= collider.settledMost_.y;
}

void Physics2D::World::Settle(Collider2D& collider, const b2AABB& reach) {
    const b2Body& body = *collider.body_;
    const b2Transform& xf = body.GetTransform();
    const GameObject& self = collider.gameObject();
    const int layer = self.layer();
    const b2Vec2 margin(kTouchMargin, kTouchMargin);
    Room room;
    // The candidates stay those of the box they were gathered for.
    const float reachSlack = SettleSlack(std::max(std::max(std::fabs(collider.candidatesLower_.x),
                                                           std::fabs(collider.candidatesLower_.y)),
                                                  std::max(std::fabs(collider.candidatesUpper_.x),
                                                           std::fabs(collider.candidatesUpper_.y))));
    room.AtLeastX(collider.candidatesLower_.x - reach.lowerBound.x, reachSlack);
    room.AtLeastY(collider.candidatesLower_.y - reach.lowerBound.y, reachSlack);
    room.AtMostX(collider.candidatesUpper_.x - reach.upperBound.x, reachSlack);
    room.AtMostY(collider.candidatesUpper_.y - reach.upperBound.y, reachSlack);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr && room.open;
         fixture = fixture->GetNext()) {
        const b2PolygonShape* axisBox = AxisBoxOf(const_cast<b2Fixture&>(*fixture));
        CoreBox trigger;
        if (axisBox == nullptr || !PlacedCoreBox(*axisBox, xf, trigger)) {
            room.open = false;
            break;
        }
        b2AABB box = fixture->GetAABB(0);
        box.lowerBound -= margin;
        box.upperBound += margin;
        for (const StaticPiece* piece : collider.staticCandidates_) {
            const GameObject& owner = piece->collider->gameObject();
            if (&owner == &self || !physics.LayersCollide(layer, owner.layer())) continue;
            const float slack = SettleSlack(std::max(LargestOf(CoreBox{piece->head.box.lowerBound, piece->head.box.upperBound}),
                                                     LargestOf(CoreBox{box.lowerBound, box.upperBound})));
            if (!b2TestOverlap(piece->head.box, box)) {
                KeepApart(piece->head.box, box, slack, room);
                continue;
            }
            CoreBox core;
            if (!piece->isAxisBox || !PlacedCoreBox(piece->polygon, kIdentity, core)) {
                room.open = false;
                break;
            }
            KeepVerdict(core, piece->polygon.m_radius, trigger, axisBox->m_radius, slack, room);
        }
    }
    if (!room.open || !(room.least.x <= 0.0f && 0.0f <= room.most.x && room.least.y <= 0.0f && 0.0f <= room.most.y)) {
        return;
    }
    collider.settled_ = true;
    collider.settledGeneration_ = staticGeneration;
    collider.settledAt_ = FromB2(body.GetPosition());
    collider.settledLeast_ = FromB2(room.least);
    collider.settledMost_ = FromB2(room.most);
}

void Physics2D::World::CollideSensors() {
    // The contact manager is Box2D's own; the world hands it out read-only only because it
    // expects to drive it itself.
    auto& manager = const_cast<b2ContactManager&>(box2d.GetContactManager());
    manager.FindNewContacts();
    const bool refilter = std::exchange(refilterAll, false);
    ++collideStamp;  // bodies stand still until it is over: their core boxes are kept
    for (b2Contact* contact = box2d.GetContactList(); contact != nullptr;) {
        b2Contact* next = contact->GetNext();
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        const b2Body* bodyA = fixtureA->GetBody();
        const b2Body* bodyB = fixtureB->GetBody();
        // Every body is dynamic and none is jointed: only the layers decide.
        if (refilter && !ShouldCollide(fixtureA, fixtureB)) {
            DropContact(manager, *contact);
        } else if (bodyA->IsAwake() || bodyB->IsAwake()) {
            const int32 childA = contact->GetChildIndexA();
            const int32 childB = contact->GetChildIndexB();
            if (!manager.m_broadPhase.TestOverlap(ProxyOf(*fixtureA, childA), ProxyOf(*fixtureB, childB))) {
                DropContact(manager, *contact);  // their fat boxes parted
            } else {
                // Every pair is a sensor's: the filter refuses the others.
                const b2PolygonShape* boxA = AxisBoxOf(*fixtureA);
                const b2PolygonShape* boxB = AxisBoxOf(*fixtureB);
                CoreBox coreA;
                CoreBox coreB;
                // BoxesOverlap, with the core boxes kept for the update.
                BoxVerdict verdict = BoxVerdict::Unsure;
                if (boxA != nullptr && boxB != nullptr && CoreOf(*fixtureA, *boxA, coreA) &&
                    CoreOf(*fixtureB, *boxB, coreB)) {
                    verdict = AxisBoxesOverlap(coreA, boxA->m_radius, coreB, boxB->m_radius);
                }
                const bool overlap =
                    verdict != BoxVerdict::Unsure ? verdict == BoxVerdict::Overlap
                    : boxA != nullptr && boxB != nullptr
                        ? b2TestOverlap(boxA, 0, boxB, 0, bodyA->GetTransform(), bodyB->GetTransform())
                        : ShapesOverlap(*fixtureA->GetShape(), childA, bodyA->GetTransform(), *fixtureB->GetShape(),
                                        childB, bodyB->GetTransform());
                if (overlap != ContactTouches(*contact)) {
                    SetContactTouches(*contact, overlap);
                    Touch(contact, overlap ? +1 : -1);
                }
            }
        }
        contact = next;
    }
}

void Physics2D::World::RecheckQueued() {
    if (recheckAll) {
        recheckAll = false;
        for (b2Body* body = box2d.GetBodyList(); body != nullptr; body = body->GetNext()) {
            auto& collider = *reinterpret_cast<Collider2D*>(body->GetUserData().pointer);
            collider.settled_ = false;  // the layers it meets changed
            QueueRecheck(collider);
        }
    }
    if (!staticAdded.empty()) {
        SensorsNear near;
        near.world = this;
        for (const Collider2D* added : staticAdded) {
            const auto found = staticPieces.find(added);
            if (found == staticPieces.end()) continue;
            for (const StaticPiece& piece : found->second) box2d.QueryAABB(&near, piece.head.box);
        }
        staticAdded.clear();
    }
    if (recheck.empty()) return;
    // Rechecking queues nothing, but the list is swapped out to keep the loop plainly finite.
    std::vector<Collider2D*> queued;
    queued.swap(recheck);
    for (Collider2D* collider : queued) {
        collider->recheckQueued_ = false;
        Recheck(*collider);
    }
    queued.clear();
    recheck.swap(queued);
}

namespace {

bool IsLive(const Collider2D& collider) {
    return collider.isActiveAndEnabled();
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider != nullptr ? &collider->transform() : nullptr; }

Physics2D::Physics2D() : world_(std::make_unique<World>(*this)) {
    collisionMatrix_.fill(0xFFFFFFFFu);
}

Physics2D::~Physics2D() = default;

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) {
        Log::Error("layer collision ", layerA, " / ", layerB, " refused: layers are 0 to 31");
        return;
    }
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    if (ignore) {
        collisionMatrix_[a] &= ~bitB;
        collisionMatrix_[b] &= ~bitA;
    } else {
        collisionMatrix_[a] |= bitB;
        collisionMatrix_[b] |= bitA;
    }
    // Pairs that exist already are checked again at the next step.
    for (b2Body* body = world_->box2d.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    world_->refilterAll = true;
    // Pairs found again are worked out in the next step whatever stood still.
    for (b2Body* body = world_->box2d.GetBodyList(); body != nullptr; body = body->GetNext()) {
        world_->Wake(*reinterpret_cast<Collider2D*>(body->GetUserData().pointer));
    }
    // Refiltering marks the proxies, but Box2D looks for new pairs only after a body moved:
    // setting one body where it is makes the next step look.
    for (b2Body* body = world_->box2d.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetFixtureList() == nullptr) continue;  // indexed: moving it would tell Box2D nothing
        body->SetTransform(body->GetPosition(), body->GetAngle());
        break;
    }
    // Pairs with static solids are found by hand, so every collider is checked again.
    world_->recheckAll = true;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

bool Physics2D::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) return false;
    return (collisionMatrix_[static_cast<std::size_t>(layerA)] >> static_cast<unsigned>(layerB) & 1u) != 0;
}

std::size_t Physics2D::ColliderCount() const { return world_->colliderCount; }
std::size_t Physics2D::TouchingPairCount() const { return world_->touching.size(); }

namespace {

// Box2D merges points closer than half its slop and gives up on fewer than three
// (replacing the shape by a stand-in box): such pieces, flattened by a zero scale or
// simply tiny, are left out instead.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> distinct;
    for (const b2Vec2& p : points) {
        const bool near = std::any_of(distinct.begin(), distinct.end(),
                                      [&](const b2Vec2& q) { return b2DistanceSquared(p, q) <= weld * weld; });
        if (!near) distinct.push_back(p);
    }
    if (distinct.size() < 3) return false;
    float twiceArea = 0.0f;
    for (std::size_t k = 0; k < distinct.size(); ++k) twiceArea += b2Cross(distinct[k], distinct[(k + 1) % distinct.size()]);
    return std::fabs(twiceArea) > 1e-6f;
}

// Builds the fixtures of a collider in its body's frame: the object's scale is baked in,
// the position and angle are the body's.
void BuildFixtures(b2Body& body, const Collider2D& collider, const std::vector<std::vector<Vector2>>& pieces,
                   const std::vector<bool>& chains, Vector3 scale, bool isTrigger) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::vector<b2Vec2> points;
        for (Vector2 p : pieces[i]) points.push_back({p.x * scale.x, p.y * scale.y});
        b2FixtureDef def;
        def.isSensor = isTrigger;
        def.density = 0.0f;
        if (chains[i]) {
            b2ChainShape chain;
            chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
            def.shape = &chain;
            body.CreateFixture(&def);
            continue;
        }
        if (!UsablePolygon(points)) {
            Log::Error("collider on \"", collider.gameObject().name(), "\": a piece is too small or flat to use");
            continue;
        }
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &polygon;
        def.userData.pointer = IsAxisBox(polygon) ? kAxisBoxFixture : 0;
        body.CreateFixture(&def);
    }
}

}  // namespace

void Physics2D::Enable(Collider2D& collider) {
    World& world = *world_;
    if (collider.body_ == nullptr) {
        b2BodyDef def;
        // Dynamic, so that contacts are found between any two colliders; the world is
        // never stepped forward in time, so nothing falls or moves by itself.
        def.type = b2_dynamicBody;
        def.gravityScale = 0.0f;
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        // Created where the collider is, so its pieces enter the broad-phase tree in place
        // instead of at the origin and then moved (which leaves a worse tree).
        const Vector3 position = collider.transform().position();
        def.position.Set(position.x, position.y);
        def.angle = AngleOf(collider.transform());
        collider.body_ = world.box2d.CreateBody(&def);
        collider.world_ = this;
        collider.id_ = world.nextId++;
        collider.shapeDirty_ = true;
        ++world.colliderCount;
    } else {
        collider.settled_ = false;
        collider.body_->SetEnabled(true);
        world.Wake(collider);  // its contacts are found afresh
        // Its pairs with static solids ended when it was switched off; found again after the
        // next step even if it comes back where it was.
        if (collider.isTrigger_) world.QueueRecheck(collider);
    }
    PoseChanged(collider);
    SyncMoved();
}

void Physics2D::Disable(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    World& world = *world_;
    // Its pairs with static solids end now, like Box2D's own just below.
    collider.settled_ = false;
    world.EndStaticPairs(collider);
    if (collider.indexed_) {
        world.Unindex(collider);  // has no pairs left, so orphans none
    }
    if (collider.recheckQueued_) {
        collider.recheckQueued_ = false;
        world.recheck.erase(std::remove(world.recheck.begin(), world.recheck.end(), &collider), world.recheck.end());
    }
    // Box2D destroys the body's contacts here; the end events go out after the next step.
    world.EndTouches(*collider.body_);
    collider.body_->SetEnabled(false);
    world.Recount(collider);
}

void Physics2D::Forget(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    World& world = *world_;
    Disable(collider);
    // Whatever still waits to be told about this collider is told now, while it exists.
    std::vector<PendingEvent> ends;
    auto involves = [&](const PendingEvent& event) { return event.a == &collider || event.b == &collider; };
    for (const PendingEvent& event : world.events) {
        if (involves(event) && event.kind == ContactEvent::End) ends.push_back(event);
    }
    world.events.erase(std::remove_if(world.events.begin(), world.events.end(), involves), world.events.end());
    for (const TouchingPair& pair : world.touching.TakeIf([&](const TouchingPair& p) {
             return p.a == &collider || p.b == &collider;
         })) {
        ends.push_back({ContactEvent::End, pair.a, pair.b});
    }
    world.moved.erase(std::remove(world.moved.begin(), world.moved.end(), &collider), world.moved.end());
    world.Unwake(collider);
    world.box2d.DestroyBody(collider.body_);
    collider.body_ = nullptr;
    world.Recount(collider);
    collider.world_ = nullptr;
    --world.colliderCount;
    for (const PendingEvent& end : ends) {
        Collider2D& other = end.a == &collider ? *end.b : *end.a;
        DeliverTrigger(other, collider, TriggerCall::Exit);
    }
}

void Physics2D::ShapeChanged(Collider2D& collider) {
    collider.shapeDirty_ = true;
    // A layer change comes this way too.
    world_->solidsInBox2D.sorted = false;
    world_->allInBox2D.sorted = false;
    PoseChanged(collider);
}

void Physics2D::PoseChanged(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    World& world = *world_;
    // Solid now, or still solid in the world until it is brought up to date (a solid turned
    // trigger): rays on its layer, or on the layer it was indexed with, wait for it.
    std::uint32_t layers = LayerMask::Of(collider.gameObject().layer()).value;
    if (collider.indexed_) layers |= LayerMask::Of(collider.indexedLayer_).value;
    world.movedLayers |= layers;
    if (!collider.isTrigger_ || collider.countedSolid_ || collider.indexed_) world.movedSolidLayers |= layers;
    if (collider.poseQueued_) return;
    collider.poseQueued_ = true;
    world.moved.push_back(&collider);
}

void Physics2D::SyncStatic(Collider2D& collider, Vector3 scale) {
    World& world = *world_;
    const Transform& transform = collider.transform();
    const Vector3 position3 = transform.position();
    const Vector2 position{position3.x, position3.y};
    const float angle = AngleOf(transform);
    if (collider.indexed_ && !collider.shapeDirty_ && scale == collider.builtScale_ &&
        position == collider.indexedPosition_ && angle == collider.indexedAngle_) {
        return;  // told of a pose change that changed nothing
    }
    if (collider.indexed_ && !collider.shapeDirty_ && !collider.movedWarned_) {
        collider.movedWarned_ = true;
        Log::Error("static collider on \"", collider.gameObject().name(),
                   "\" moved; it is indexed again each time, which is slow");
    }
    world.Unindex(collider);
    b2Body& body = *collider.body_;
    if (body.GetFixtureList() != nullptr) {
        // It had fixtures (it was a trigger or not static): its contacts become orphans,
        // taken up by the index if the same triggers touch it there.
        world.rebuilding = &collider;
        world.DestroyFixtures(body);
        world.rebuilding = nullptr;
    }
    // As a solid it has no trigger partners of its own any more.
    if (!collider.staticTouches_.empty()) world.QueueRecheck(collider);
    const b2Transform xf(ToB2(position), b2Rot(angle));
    std::vector<std::vector<b2Vec2>> polygons;
    std::vector<std::vector<b2Vec2>> loops;
    std::size_t pieceCount = 0;
    bool firstIsChain = false;
    for (auto& piece : collider.BuildPieces()) {
        if (pieceCount++ == 0) firstIsChain = piece.isChain;
        std::vector<b2Vec2> local;
        for (Vector2 p : piece.points) local.push_back({p.x * scale.x, p.y * scale.y});
        if (!piece.isChain && !UsablePolygon(local)) {
            Log::Error("collider on \"", collider.gameObject().name(), "\": a piece is too small or flat to use");
            continue;
        }
        std::vector<b2Vec2> placed;
        placed.reserve(local.size());
        for (const b2Vec2& p : local) placed.push_back(b2Mul(xf, p));
        (piece.isChain ? loops : polygons).push_back(std::move(placed));
    }
    world.Index(collider, polygons, loops);
    collider.multiPiece_ = pieceCount > 1 || firstIsChain;
    collider.builtScale_ = scale;
    collider.indexedPosition_ = position;
    collider.indexedAngle_ = angle;
    collider.shapeDirty_ = false;
}

void Physics2D::SyncMoved() {
    World& world = *world_;
    if (world.moved.empty()) return;
    // Taken out first: rebuilding may queue nothing new, but keep the loop obviously finite.
    std::vector<Collider2D*> moved = std::move(world.movedSpare);
    moved.clear();
    moved.swap(world.moved);
    world.movedSolidLayers = 0;
    world.movedLayers = 0;
    for (Collider2D* collider : moved) {
        collider->poseQueued_ = false;
        b2Body* body = collider->body_;
        if (body == nullptr || !body->IsEnabled()) {
            continue;  // synchronised again when enabled
        }
        const Transform& transform = collider->transform();
        const Vector3 scale = transform.lossyScale();
        if (collider->isStatic_ && !collider->isTrigger_) {
            SyncStatic(*collider, scale);
            world.Recount(*collider);
            world.PresentMoved(*collider);
            continue;
        }
        if (collider->indexed_) {
            world.Unindex(*collider);
            collider->shapeDirty_ = true;  // its fixtures are built afresh
        }
        const bool rebuild = collider->shapeDirty_ || !(scale == collider->builtScale_);
        const Vector3 position = transform.position();
        const float angle = AngleOf(transform);
        // Told of a move that left it where it was (its parent was set to where it stood):
        // Box2D and its static partners have nothing new to learn.
        if (!rebuild && body->GetPosition() == b2Vec2(position.x, position.y) && body->GetAngle() == angle) {
            world.Recount(*collider);  // it may just have been switched back on
            continue;
        }
        // Triggers, and former triggers that still have static partners, are checked against
        // the static index after the next step.
        if (collider->isTrigger_ || !collider->staticTouches_.empty()) world.QueueRecheck(*collider);
        if (rebuild) {
            world.rebuilding = collider;
            world.DestroyFixtures(*body);
            std::vector<std::vector<Vector2>> pieces;
            std::vector<bool> chains;
            for (auto& piece : collider->BuildPieces()) {
                pieces.push_back(std::move(piece.points));
                chains.push_back(piece.isChain);
            }
            BuildFixtures(*body, *collider, pieces, chains, scale, collider->isTrigger());
            world.rebuilding = nullptr;
            collider->multiPiece_ = pieces.size() > 1 || (!chains.empty() && chains.front());
            collider->builtScale_ = scale;
            collider->shapeDirty_ = false;
        }
        // The same angle to the bit: a zero of the other sign has a sine of the other sign.
        if (!rebuild && std::bit_cast<std::uint32_t>(body->GetAngle()) == std::bit_cast<std::uint32_t>(angle)) {
            world.LeadProxies(*body, {position.x, position.y});
            world.PlaceBody(*body, {position.x, position.y});
        } else {
            body->SetTransform({position.x, position.y}, angle);
            collider->settled_ = false;  // turned or rebuilt: the room it had says nothing
        }
        world.Wake(*collider);
        world.Recount(*collider);
        world.PresentMoved(*collider);
    }
    moved.clear();
    world.movedSpare = std::move(moved);
}

void Physics2D::Step() {
    World& world = *world_;
    SyncMoved();
    world.CollideSensors();
    world.SleepAll();
    world.RecheckQueued();
    world.EndOrphans();

    // Stays are gathered before delivery: callbacks may switch colliders off or on.
    std::vector<std::pair<Collider2D*, Collider2D*>> stays = std::move(world.staysSpare);
    stays.clear();
    for (TouchingPair& pair : world.touching.pairs()) {
        if (!pair.fresh) stays.emplace_back(pair.a, pair.b);
        pair.fresh = false;
    }
    std::vector<PendingEvent> events = std::move(world.eventsSpare);
    events.clear();
    events.swap(world.events);

    for (const PendingEvent& event : events) {
        if (event.kind == ContactEvent::Begin) {
            if (IsLive(*event.a) && IsLive(*event.b)) DeliverTrigger(*event.a, *event.b, TriggerCall::Enter);
            if (IsLive(*event.a) && IsLive(*event.b)) DeliverTrigger(*event.b, *event.a, TriggerCall::Enter);
        } else {
            DeliverTrigger(*event.a, *event.b, TriggerCall::Exit);
            DeliverTrigger(*event.b, *event.a, TriggerCall::Exit);
        }
    }
    // Most stays are things resting on tiles, and no component of a tile hears of them: a side
    // without listeners is passed over before anything else is looked at. Asked afresh for
    // each side, as the call to the other may have added a listener.
    for (const auto& [a, b] : stays) {
        if (HasTriggerListeners(*a, TriggerCall::Stay) && IsLive(*a) && IsLive(*b)) {
            DeliverTrigger(*a, *b, TriggerCall::Stay);
        }
        if (HasTriggerListeners(*b, TriggerCall::Stay) && IsLive(*a) && IsLive(*b)) {
            DeliverTrigger(*b, *a, TriggerCall::Stay);
        }
    }
    events.clear();
    world.eventsSpare = std::move(events);
    stays.clear();
    world.staysSpare = std::move(stays);
}

namespace {

// The ray cast callback: keeps the closest hit that passes the filters.
struct ClosestHit final : b2RayCastCallback {
    LayerMask mask;
    const GameObject* caster = nullptr;
    bool hitTriggers = false;
    b2Vec2 origin;
    Collider2D* collider = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& hitPoint, const b2Vec2& hitNormal, float hitFraction) override {
        if (fixture->IsSensor() && !hitTriggers) return -1.0f;
        Collider2D* hit = ColliderOf(fixture);
        const GameObject& owner = hit->gameObject();
        if (&owner == caster || !mask.Contains(owner.layer())) return -1.0f;
        // A ray from inside a shape of several pieces would hit the seams between them.
        if (ContainsOrigin(*fixture->GetBody())) return -1.0f;
        collider = hit;
        point = hitPoint;
        normal = hitNormal;
        fraction = hitFraction;
        return hitFraction;
    }

    bool ContainsOrigin(const b2Body& body) const {
        const b2Fixture* first = body.GetFixtureList();
        if (first == nullptr || (first->GetNext() == nullptr && first->GetType() != b2Shape::e_chain)) return false;
        for (const b2Fixture* piece = first; piece != nullptr; piece = piece->GetNext()) {
            if (piece->TestPoint(origin)) return true;
        }
        return false;
    }
};

// A ray against a convex piece in world coordinates, as Box2D's polygon cast does it with the
// identity transform (which drops out): the segment is clipped by each edge's half-plane in
// turn. Inline, without the virtual call and the transform, as most rays test a piece or two.
bool CastPolygon(const b2PolygonShape& polygon, b2Vec2 p1, b2Vec2 p2, float maxFraction, b2RayCastOutput& output) {
    const b2Vec2 d = p2 - p1;
    float lower = 0.0f;
    float upper = maxFraction;
    int32 entered = -1;  // the edge where the segment last came in
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2& normal = polygon.m_normals[i];
        const float numerator = b2Dot(normal, polygon.m_vertices[i] - p1);
        const float denominator = b2Dot(normal, d);
        if (denominator == 0.0f) {
            if (numerator < 0.0f) return false;  // along this edge, outside it
        } else if (denominator < 0.0f && numerator < lower * denominator) {
            lower = numerator / denominator;
            entered = i;
        } else if (denominator > 0.0f && numerator < upper * denominator) {
            upper = numerator / denominator;
        }
        if (upper < lower) return false;
    }
    if (entered < 0) return false;
    output.fraction = lower;
    output.normal = polygon.m_normals[entered];
    return true;
}

// The closest hit on the static index, with the filters of ClosestHit (static pieces are
// never triggers). The same candidates give the same answer in any order, so the grid and
// the tree agree: nearer wins, and at the same distance the earlier indexed piece.
struct StaticClosestHit {
    const b2DynamicTree* tree = nullptr;
    LayerMask mask;
    const GameObject* caster = nullptr;
    b2Vec2 from;
    b2Vec2 to;
    b2AABB segment;  // of the whole ray
    const StaticPiece* piece = nullptr;
    std::uint32_t serial = 0;
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

    StaticClosestHit(LayerMask layerMask, const GameObject* rayCaster, b2Vec2 origin, b2Vec2 end)
        : mask(layerMask), caster(rayCaster), from(origin), to(end), segment{b2Min(origin, end), b2Max(origin, end)} {}

    // Inlined into the grid walk of every ray, whatever else changes around it: a call per
    // candidate costs more than the test that rejects most of them.
    QUILLORUN_INLINE void Consider(const PieceHead& head, const StaticPiece& candidate) {
        // The best so far comes again from each further cell it covers: nothing to learn.
        if (&candidate == piece) return;
        if (head.owner == caster || (head.layerBit & mask.value) == 0 || !b2TestOverlap(head.box, segment)) return;
        b2RayCastOutput output;
        const bool hit = candidate.isAxisBox ? candidate.axisBox.Cast(from, to, fraction, output)
                                             : CastOtherShape(candidate, output);
        if (!hit) return;
        if (piece != nullptr && (output.fraction > fraction || (output.fraction == fraction && head.serial > serial))) {
            return;
        }
        if (candidate.siblings != nullptr && ContainsOrigin(*candidate.siblings)) return;
        piece = &candidate;
        serial = head.serial;
        normal = output.normal;
        fraction = output.fraction;
    }

    // Slopes and loops, out of line: the loop over the candidates stays small.
    QUILLORUN_OUT_OF_LINE bool CastOtherShape(const StaticPiece& candidate, b2RayCastOutput& output) const {
        if (candidate.isEdge) return candidate.edge.RayCast(&output, b2RayCastInput{from, to, fraction}, kIdentity, 0);
        return CastPolygon(candidate.polygon, from, to, fraction, output);
    }

    // The tree's callback. The tree is never told to shorten the ray: its shortened ray,
    // rounded, could pass a piece level with the best by a hair, which the grid would find.
    float RayCastCallback(const b2RayCastInput& /*input*/, int32 proxy) {
        const auto* candidate = static_cast<const StaticPiece*>(tree->GetUserData(proxy));
        Consider(candidate->head, *candidate);
        return -1.0f;  // go on with the ray as it is
    }

    bool ContainsOrigin(const std::vector<StaticPiece>& siblings) const {
        for (const StaticPiece& other : siblings) {
            // A piece holding the point holds it in its box too (the box has the skin).
            const b2AABB& box = other.head.box;
            if (from.x < box.lowerBound.x || from.y < box.lowerBound.y || from.x > box.upperBound.x ||
                from.y > box.upperBound.y) {
                continue;
            }
            if (other.shape().TestPoint(kIdentity, from)) return true;
        }
        return false;
    }
};

// Rays over at most this many grid cells ask the grid; longer ones walk the tree, which
// skips empty space in larger steps.
constexpr std::size_t kMostGridCellsPerRay = 16;

// The static solids on a layer of the mask that contain a point, after those found already.
struct StaticPointQuery {
    const b2DynamicTree* tree = nullptr;
    b2Vec2 point;
    LayerMask mask;
    const GameObject* caster = nullptr;
    std::vector<Collider2D*>* found = nullptr;

    bool QueryCallback(int32 proxy) {
        const auto* piece = static_cast<const StaticPiece*>(tree->GetUserData(proxy));
        Collider2D* collider = piece->collider;
        if (&collider->gameObject() == caster || !mask.Contains(collider->gameObject().layer())) return true;
        if (!piece->shape().TestPoint(kIdentity, point)) return true;
        if (std::find(found->begin(), found->end(), collider) == found->end()) found->push_back(collider);
        return true;
    }
};

struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    LayerMask mask;
    const GameObject* caster = nullptr;
    bool includeTriggers = true;
    std::vector<Collider2D*> found;

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (fixture->IsSensor() && !includeTriggers) return true;
        if (&collider->gameObject() == caster || !mask.Contains(collider->gameObject().layer())) return true;
        if (!fixture->TestPoint(point)) return true;
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return true;
    }
};

}  // namespace

// A collider on a layer of the mask that holds the point, Box2D's first; nullptr for none.
// Out of the way of Raycast, which mostly does not ask.
Collider2D* Physics2D::World::FirstHolding(b2Vec2 point, LayerMask mask, const GameObject* caster,
                                           bool includeTriggers) {
    RefreshStaticTree();
    PointQuery inside;
    inside.point = point;
    inside.mask = mask;
    inside.caster = caster;
    inside.includeTriggers = includeTriggers;
    const b2AABB box{{point.x - 1e-4f, point.y - 1e-4f}, {point.x + 1e-4f, point.y + 1e-4f}};
    box2d.QueryAABB(&inside, box);
    StaticPointQuery staticInside{&staticTree, point, mask, caster, &inside.found};
    staticTree.Query(&staticInside, box);
    return inside.found.empty() ? nullptr : inside.found.front();
}

void Physics2D::World::CastStatic(StaticClosestHit& ray) {
    if (staticProxyCount == 0) return;
    RefreshStaticGrid();
    // Rays that look for the hero or items only: no static solid is on their layers.
    if ((gridLayers & ray.mask.value) == 0) return;
    const BoxGrid::Cells cells = staticGrid.Cover(FromB2(ray.segment.lowerBound), FromB2(ray.segment.upperBound));
    if (cells.count() <= kMostGridCellsPerRay) {
        // The grid's visit, as a type of its own rather than a lambda so that it can be made to
        // inline: the compiler's choice flips with unrelated edits, and a call per candidate
        // costs more than the test that rejects most of them.
        struct ConsiderGridPiece {
            const std::vector<GridPiece>& pieces;
            StaticClosestHit& ray;
            QUILLORUN_INLINE void operator()(std::uint32_t index) const {
                const GridPiece& entry = pieces[index];
                ray.Consider(entry.head, *entry.piece);
            }
        };
        staticGrid.ForEachNear(cells, ConsiderGridPiece{gridPieces, ray});
        return;
    }
    CastStaticTree(ray);
}

void Physics2D::World::CastStaticUpright(StaticClosestHit& ray, const GameObject& caster) {
    if (staticProxyCount == 0) return;
    RefreshStaticGrid();
    if ((gridLayers & ray.mask.value) == 0) return;
    const std::uint64_t key = caster.handle().key();
    const std::size_t* slot = uprightRaysOf.Find(key);
    if (slot == nullptr) {
        if (uprightRays.size() >= kMostUprightCasters) {
            uprightRays.clear();
            uprightRaysOf = PairIndex{};
        }
        uprightRaysOf.Set(key, uprightRays.size());
        uprightRays.emplace_back();
        slot = uprightRaysOf.Find(key);
    }
    UprightRays& kept = uprightRays[*slot];
    const std::uint32_t fromY = std::bit_cast<std::uint32_t>(ray.from.y);
    const std::uint32_t toY = std::bit_cast<std::uint32_t>(ray.to.y);
    for (const UprightRay& known : kept.rays) {
        if (known.generation == staticGeneration && known.mask == ray.mask.value && known.fromY == fromY &&
            known.toY == toY && known.lowestX <= ray.from.x && ray.from.x <= known.highestX) {
            ray.piece = known.piece;
            ray.serial = known.serial;
            ray.normal = known.normal;
            ray.fraction = known.fraction;
            return;
        }
    }
    CastStatic(ray);
    RememberUpright(ray, kept);
}

void Physics2D::World::RememberUpright(const StaticClosestHit& ray, UprightRays& kept) {
    const float x = ray.from.x;
    const float lowY = ray.segment.lowerBound.y;
    const float highY = ray.segment.upperBound.y;
    float lowest = x - kUprightReach;
    float highest = x + kUprightReach;
    if (!(lowest <= x && x <= highest)) return;  // not a number, or too far out to move by that
    const BoxGrid::Cells cells = staticGrid.Cover({lowest, lowY}, {highest, highY});
    // The answer came from the grid: a longer ray walked the tree, and is left to it.
    if (staticGrid.Cover({x, lowY}, {x, highY}).count() > kMostGridCellsPerRay) return;
    if (ray.piece != nullptr) {
        // Met at any start across its extent, at the same height: the cast only reads the
        // start's height there. Pieces of several parts also ask whether the start is inside.
        if (!ray.piece->isAxisBox || ray.piece->siblings != nullptr) return;
        lowest = std::max(lowest, ray.piece->axisBox.lowestX());
        highest = std::min(highest, ray.piece->axisBox.highestX());
    }
    bool usable = true;
    staticGrid.ForEachNear(cells, [&](std::uint32_t index) {
        const GridPiece& entry = gridPieces[index];
        const PieceHead& head = entry.head;
        if (entry.piece == ray.piece || head.owner == ray.caster || (head.layerBit & ray.mask.value) == 0) return;
        // Another piece is passed over while the ray's box misses its own, as it does now
        // along the height, or sideways while the start stays clear of it.
        if (lowY - head.box.upperBound.y > 0.0f || head.box.lowerBound.y - highY > 0.0f) return;
        if (head.box.upperBound.x < x) {
            lowest = std::max(lowest, std::nextafter(head.box.upperBound.x, INFINITY));
        } else if (head.box.lowerBound.x > x) {
            highest = std::min(highest, std::nextafter(head.box.lowerBound.x, -INFINITY));
        } else {
            usable = false;  // in the ray's column: its answer there hangs on its shape
        }
    });
    if (!usable || !(lowest <= x && x <= highest)) return;
    UprightRay& known = kept.rays[kept.next];
    kept.next = (kept.next + 1) % static_cast<std::uint32_t>(kept.rays.size());
    known = {staticGeneration, ray.mask.value, std::bit_cast<std::uint32_t>(ray.from.y),
             std::bit_cast<std::uint32_t>(ray.to.y), lowest, highest, ray.piece, ray.serial, ray.normal, ray.fraction};
}

// Whether a ray inside the area may find a static piece: one on the mask, not the caster's,
// with a box meeting the area (a hit point lies in its piece's box). An area over more cells
// than one ray asks the grid for says yes: its rays might walk the tree, which is brought up
// to date only by a ray that does. Inlined into MayHitInArea: about half the questions (those
// looking for the hero) end at the layers, before the grid is looked at.
bool Physics2D::World::StaticMayHit(const b2AABB& area, LayerMask mask, const GameObject* caster) {
    if (staticProxyCount == 0) return false;
    RefreshStaticGrid();
    if ((gridLayers & mask.value) == 0) return false;
    return StaticMayHitInGrid(area, mask, caster);
}

bool Physics2D::World::StaticMayHitInGrid(const b2AABB& area, LayerMask mask, const GameObject* caster) const {
    const BoxGrid::Cells cells = staticGrid.Cover(FromB2(area.lowerBound), FromB2(area.upperBound));
    if (cells.count() > kMostGridCellsPerRay) return true;
    return staticGrid.AnyNear(cells, [&](std::uint32_t index) {
        const PieceHead& head = gridPieces[index].head;
        return head.owner != caster && (head.layerBit & mask.value) != 0 && b2TestOverlap(head.box, area);
    });
}

void Physics2D::World::CastStaticTree(StaticClosestHit& ray) {
    RefreshStaticTree();
    ray.tree = &staticTree;
    staticTree.RayCast(&ray, b2RayCastInput{ray.from, ray.to, 1.0f});
}

bool Physics2D::World::CastBox2D(b2Vec2 from, b2Vec2 end, LayerMask mask, const GameObject* caster, bool hitTriggers,
                                 RaycastHit2D& hit) {
    ClosestHit callback;
    callback.mask = mask;
    callback.caster = caster;
    callback.hitTriggers = hitTriggers;
    callback.origin = from;
    box2d.RayCast(&callback, from, end);
    if (callback.collider == nullptr) return false;
    hit.collider = callback.collider;
    hit.point = FromB2(callback.point);
    hit.normal = FromB2(callback.normal);
    hit.fraction = callback.fraction;  // of the shortened ray
    return true;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask,
                                const GameObject* caster) {
    // As Vector2::Normalized, which gives zero (no ray) for a direction this short.
    const RayDirection along = RayDirection::Of(direction);
    if (!(distance > 0.0f) || !(along.length > 1e-5f) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return {};
    const Vector2 unit = along.unit;
    distance = std::min(distance, 1.0e6f);
    World& world = *world_;
    // Moved colliders on no layer of the mask (or only triggers, for a ray that passes them
    // over) cannot change the answer.
    const std::uint32_t waiting = queriesHitTriggers ? world.movedLayers : world.movedSolidLayers;
    if (queriesStartInColliders || (waiting & layerMask.value) != 0) SyncMoved();

    const b2Vec2 from = ToB2(origin);
    if (queriesStartInColliders) {
        if (Collider2D* holder = world.FirstHolding(from, layerMask, caster, queriesHitTriggers)) {
            return {holder, origin, -unit, 0.0f, 0.0f};
        }
    }

    // The static index first: its best hit shortens the ray Box2D then casts.
    const b2Vec2 to = ToB2(origin + unit * distance);
    StaticClosestHit level(layerMask, caster, from, to);
    if (unit.x == 0.0f && caster != nullptr && !queriesStartInColliders) {
        world.CastStaticUpright(level, *caster);
    } else {
        world.CastStatic(level);
    }
    const float reach = level.piece != nullptr ? level.fraction : 1.0f;

    const b2Vec2 end = from + reach * (to - from);
    // A static hit at the origin cannot be beaten, and Box2D refuses a ray of no length.
    if (reach > 0.0f &&
        world.Box2DMayHit({b2Min(from, end), b2Max(from, end)}, caster, layerMask, queriesHitTriggers)) {
        RaycastHit2D hit;
        if (world.CastBox2D(from, end, layerMask, caster, queriesHitTriggers, hit)) {
            hit.fraction *= reach;
            hit.distance = hit.fraction * distance;
            return hit;
        }
    }
    if (level.piece == nullptr) return {};
    // With a static hit the ray was shortened to end at it.
    return {level.piece->collider, FromB2(end), FromB2(level.normal), level.fraction * distance, level.fraction};
}

// A ray is laid out from its unit direction, and Box2D is given a shortened copy of it: its
// ends stray from the segment asked for by a few units in the last place, so the area is widened
// by more than that (a share of its largest coordinate) and a little more near the origin.
constexpr float kAreaRoundingShare = 0x1p-19f;
constexpr float kAreaRoundingFloor = 1e-5f;

bool Physics2D::MayHitInArea(Vector2 lower, Vector2 upper, LayerMask layerMask, const GameObject* caster) {
    Vector2 low{std::min(lower.x, upper.x), std::min(lower.y, upper.y)};
    Vector2 high{std::max(lower.x, upper.x), std::max(lower.y, upper.y)};
    // A ray from a point that is not finite hits nothing, but an area that is not finite
    // holds finite rays too, and the grid cannot be asked about it.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) {
        return true;
    }
    const float largest =
        std::max(std::max(std::fabs(low.x), std::fabs(low.y)), std::max(std::fabs(high.x), std::fabs(high.y)));
    const float margin = kAreaRoundingFloor + kAreaRoundingShare * largest;
    low = {low.x - margin, low.y - margin};
    high = {high.x + margin, high.y + margin};
    World& world = *world_;
    // As Raycast: its side effects are the same whether the rays are cast or not.
    const std::uint32_t waiting = queriesHitTriggers ? world.movedLayers : world.movedSolidLayers;
    if (queriesStartInColliders || (waiting & layerMask.value) != 0) SyncMoved();
    // A collider holding a ray's origin holds it in its box too, so the boxes answer for the
    // rays that start inside; those rays ask the static tree, brought up to date here as well.
    if (queriesStartInColliders) world.RefreshStaticTree();
    const b2AABB area{ToB2(low), ToB2(high)};
    return world.StaticMayHit(area, layerMask, caster) ||
           world.Box2DMayHit(area, caster, layerMask, queriesHitTriggers);
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    SyncMoved();
    PointQuery query;
    query.point = ToB2(point);
    query.mask = layerMask;
    const b2AABB box{{point.x - 1e-4f, point.y - 1e-4f}, {point.x + 1e-4f, point.y + 1e-4f}};
    world_->box2d.QueryAABB(&query, box);
    world_->RefreshStaticTree();
    StaticPointQuery statics{&world_->staticTree, query.point, layerMask, nullptr, &query.found};
    world_->staticTree.Query(&statics, box);
    return query.found;
}

bool Physics2D::HasTriggerListeners(Collider2D& self, TriggerCall call) {
    if (self.componentsSeen_ < self.gameObject().components_.size()) self.NoteAddedComponents();
    return !self.triggerListeners_[static_cast<std::size_t>(call)].empty();
}

void Physics2D::DeliverTrigger(Collider2D& self, Collider2D& other, TriggerCall call) {
    static_assert(kTriggerEnterHook == 1u << static_cast<unsigned>(TriggerCall::Enter) &&
                  kTriggerStayHook == 1u << static_cast<unsigned>(TriggerCall::Stay) &&
                  kTriggerExitHook == 1u << static_cast<unsigned>(TriggerCall::Exit));
    GameObject& object = self.gameObject();
    const std::vector<std::uint32_t>& listeners = self.triggerListeners_[static_cast<std::size_t>(call)];
    // Indexed, and re-checked each time: a callback may add components or switch the object off.
    // Components that do not override this callback are left out: theirs would do nothing.
    for (std::size_t k = 0; object.activeInHierarchy(); ++k) {
        if (self.componentsSeen_ < object.components_.size()) self.NoteAddedComponents();
        if (k >= listeners.size()) break;
        Component& component = *object.components_[listeners[k]];
        if (!component.isActiveAndEnabled()) continue;
        switch (call) {
            case TriggerCall::Enter: component.OnTriggerEnter2D(other); break;
            case TriggerCall::Stay: component.OnTriggerStay2D(other); break;
            case TriggerCall::Exit: component.OnTriggerExit2D(other); break;
        }
    }
}

}  // namespace engine
