#include "platform/physics/TriggerWorld.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

#include "platform/core/Prefetch.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/scene/GameObject.hpp"

namespace {
bool BoundsMeet(const Bounds& a, const Bounds& b) {
    const glm::vec3 gap = glm::abs(a.center - b.center) - (a.extents + b.extents);
    return gap.x <= Shapes::kTouchSlop && gap.y <= Shapes::kTouchSlop && gap.z <= Shapes::kTouchSlop;
}

// Along z, as the sweep tells it: the one starting first ends no more than the touching slop
// before the other starts.
bool SpansMeet(const Bounds& a, const Bounds& b) {
    const float aMin = a.center.z - a.extents.z;
    const float bMin = b.center.z - b.extents.z;
    const Bounds& first = aMin <= bMin ? a : b;
    return first.center.z + first.extents.z + Shapes::kTouchSlop >= std::max(aMin, bMin);
}

bool InPlay(const Volume& volume) { return volume.Enabled() && volume.gameObject().ActiveInHierarchy(); }

bool Related(const GameObject& a, const GameObject& b) { return &a == &b || a.IsChildOf(b) || b.IsChildOf(a); }
}  // namespace

TriggerWorld::TriggerWorld() {
    spans_.reserve(1024);
    bodies_.reserve(16);
    bodySpans_.reserve(16);
    found_.reserve(64);
    contacts_.reserve(64);
    notices_.reserve(128);
    listeners_.reserve(16);
}

void TriggerWorld::Add(Volume& volume) {
    volume.serial_ = nextSerial_++;
    volume.joined_ = true;
    Wake(volume);
}

void TriggerWorld::Wake(Volume& volume) {
    if (volume.listed_) return;
    volume.listed_ = true;
    spans_.push_back({0.0f, 0.0f, &volume});
}

void TriggerWorld::Remove(Volume& volume) {
    assert(volume.joined_ && "a volume leaves the trigger world it never joined");
    if (volume.listed_)
        spans_.erase(
            std::find_if(spans_.begin(), spans_.end(), [&volume](const Span& s) { return s.volume == &volume; }));
    volume.listed_ = false;
    volume.joined_ = false;

    notices_.clear();
    for (const Pair& pair : contacts_) {
        if (pair.first == &volume) notices_.push_back({&Component::OnTriggerExit, pair.second, &volume});
        if (pair.second == &volume) notices_.push_back({&Component::OnTriggerExit, pair.first, &volume});
    }
    std::erase_if(contacts_, [&volume](const Pair& pair) { return pair.first == &volume || pair.second == &volume; });
    Deliver();
}

void TriggerWorld::AddBody(const GameObject& object) {
    bodies_.insert(std::upper_bound(bodies_.begin(), bodies_.end(), &object, std::less<>()), &object);
    ++bodyVersion_;
}

void TriggerWorld::RemoveBody(const GameObject& object) {
    const auto at = std::lower_bound(bodies_.begin(), bodies_.end(), &object, std::less<>());
    assert(at != bodies_.end() && *at == &object && "a body leaves the trigger world it never joined");
    bodies_.erase(at);
    ++bodyVersion_;
}

void TriggerWorld::Reparented(const GameObject& object) {
    object.ForEachComponent([](Component& component) {
        if (auto* volume = dynamic_cast<Volume*>(&component)) volume->bodyVersion_ = 0;
    });
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Reparented(object.Child(i));
}

void TriggerWorld::RunPass() {
    Gather();
    Sweep();
    Compare();
    Deliver();
}

// The volumes still in play keep their places and take their new spans; the others leave.
void TriggerWorld::Gather() {
    bodySpans_.clear();
    longest_ = 0.0f;
    std::size_t kept = 0;
    const std::size_t count = spans_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The volumes lie in z order, all over memory: ask for the ones a few places on, and for
        // their objects' poses, before they are needed (the last ones ask for the last again).
        const Volume* ahead = spans_[std::min(i + 8, count - 1)].volume;
        AskForLines(ahead, reinterpret_cast<const char*>(&ahead->bounds_ + 1) - reinterpret_cast<const char*>(ahead));
        spans_[std::min(i + 4, count - 1)].volume->transform().AskForLines();

        Volume& volume = *spans_[i].volume;
        if (!InPlay(volume)) {
            volume.listed_ = false;
            continue;
        }
        // The bounds are worked out again only when the object has moved, and the body only
        // when bodies come or go or the object moves under another parent.
        // A volume centred on its object needs only where it stands and whether it turned: the
        // rotation of an object that only turned since is worked out once, when it is next read.
        Transform::Stamps stamps;
        bool turnPending = false;
        const Pose& seen = volume.centered_ && volume.placed_ ? volume.transform().WorldPosition(stamps, turnPending)
                                                              : volume.transform().WorldPose(stamps);
        if (!turnPending || !volume.FollowTurn(seen, stamps.pose)) {
            const Pose& now = turnPending ? volume.transform().WorldPose(stamps) : seen;
            if (stamps.pose != volume.poseStamp_) volume.Follow(now, stamps);
        }
        if (volume.bodyVersion_ != bodyVersion_) {
            volume.body_ = BodyOf(volume.gameObject());
            volume.bodyVersion_ = bodyVersion_;
        }

        const Bounds& bounds = volume.bounds_;
        const Span span{bounds.center.z - bounds.extents.z, bounds.center.z + bounds.extents.z, &volume};
        spans_[kept++] = span;
        longest_ = std::max(longest_, span.maxZ - span.minZ);
        if (volume.body_) bodySpans_.push_back(span);
    }
    spans_.resize(kept);
    SortSpans();
}

// The spans come in last pass's order and the lane moves as one, so an insertion sort is linear;
// a list far out of order (the first pass, a mass respawn) gets a full sort instead.
void TriggerWorld::SortSpans() {
    auto before = [](const Span& a, const Span& b) { return a.minZ < b.minZ; };
    const std::size_t budget = 4 * spans_.size() + 64;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < spans_.size(); ++i) {
        const Span span = spans_[i];
        std::size_t at = i;
        for (; at > 0 && before(span, spans_[at - 1]); --at) spans_[at] = spans_[at - 1];
        if (at == i) continue;
        spans_[at] = span;
        moves += i - at;
        if (moves > budget) {
            std::sort(spans_.begin(), spans_.end(), before);
            return;
        }
    }
}

// Only pairs with a body volume can meet, and body volumes are few: each looks up the spans that
// overlap its own along z in the spans sorted by minimum z, from as far back as the longest span
// could reach to its own end. Two spans overlap when the one starting first ends no more than
// the touching slop before the other starts.
void TriggerWorld::Sweep() {
    found_.clear();
    auto startsBefore = [](const Span& span, float z) { return span.minZ < z; };
    for (const Span& body : bodySpans_) {
        // Wider than the longest reach by a margin for the rounding of the spans' ends.
        const float margin = Shapes::kTouchSlop + 1e-6f * (std::abs(body.minZ) + longest_);
        const float from = body.minZ - longest_ - margin;
        for (auto at = std::lower_bound(spans_.begin(), spans_.end(), from, startsBefore);
             at != spans_.end() && at->minZ <= body.maxZ + Shapes::kTouchSlop; ++at) {
            Volume& other = *at->volume;
            if (&other == body.volume) continue;
            if (other.body_ && other.serial_ < body.volume->serial_) continue;  // met from the other side
            const bool otherFirst = at->minZ <= body.minZ;
            const Span& first = otherFirst ? *at : body;
            const Span& second = otherFirst ? body : *at;
            if (first.maxZ + Shapes::kTouchSlop < second.minZ) continue;
            Consider(*first.volume, *second.volume);
        }
    }
    std::sort(found_.begin(), found_.end());
}

void TriggerWorld::Consider(Volume& a, Volume& b) {
    if (a.body_ == b.body_ || !BoundsMeet(a.bounds_, b.bounds_)) return;
    if (Related(a.gameObject(), b.gameObject())) return;
    const bool loose = !a.exact_ || !b.exact_;
    a.Settle();
    b.Settle();
    // The sweep went by bounds that hold however a turned volume is turned: now that it comes
    // near, the same tests again on its exact ones.
    if (loose && (!BoundsMeet(a.bounds_, b.bounds_) || !SpansMeet(a.bounds_, b.bounds_))) return;
    if (!Shapes::Touching(a.shape_, b.shape_)) return;
    const bool aFirst = a.serial_ < b.serial_;
    Volume& first = aFirst ? a : b;
    Volume& second = aFirst ? b : a;
    found_.push_back({first.serial_, second.serial_, &first, &second});
}

// Both lists are sorted, so one walk tells the new pairs, the kept ones and the lost ones apart.
void TriggerWorld::Compare() {
    notices_.clear();
    auto note = [this](Hook hook, const Pair& pair) {
        notices_.push_back({hook, pair.first, pair.second});
        notices_.push_back({hook, pair.second, pair.first});
    };
    auto last = contacts_.begin();
    auto now = found_.begin();
    while (last != contacts_.end() || now != found_.end()) {
        if (now == found_.end() || (last != contacts_.end() && *last < *now)) {
            note(&Component::OnTriggerExit, *last++);
        } else if (last == contacts_.end() || *now < *last) {
            note(&Component::OnTriggerEnter, *now++);
        } else {
            note(&Component::OnTriggerStay, *now++);
            ++last;
        }
    }
    contacts_.swap(found_);
}

void TriggerWorld::Deliver() {
    for (const Notice& notice : notices_) Notify(notice);
    notices_.clear();
}

void TriggerWorld::Notify(const Notice& notice) {
    // A callback may add components to the object; those hear from the next pass on.
    listeners_.clear();
    notice.self->gameObject().ForEachComponent([this](Component& component) { listeners_.push_back(&component); });
    for (Component* listener : listeners_)
        if (listener->IsActive()) (listener->*notice.hook)(*notice.other);
}

const GameObject* TriggerWorld::BodyOf(const GameObject& object) const {
    if (bodies_.empty()) return nullptr;
    for (const GameObject* at = &object; at; at = at->Parent())
        if (std::binary_search(bodies_.begin(), bodies_.end(), at, std::less<>())) return at;
    return nullptr;
}
