// Looking components and services up by type: a final class is matched by its exact type,
// any other by a cast, and both must find the same components a cast would.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"

using engine::Engine;
using engine::GameObject;

namespace {

// Left open while Hopper and Crawler are final, so a lookup for Walker has to accept derived
// types, where an exact match on the class would find nothing here.
class Walker : public engine::Component {};
class Hopper final : public Walker {};
class Crawler final : public Walker {};
class Flyer final : public engine::Component {};

TEST(ComponentLookup, FinalAndOpenClassesFindWhatACastWould) {
    Engine engine;
    GameObject& object = engine.CreateObject("zoo");
    // The crawler goes in before the hoppers, which is what makes it the expected answer to the
    // Walker lookup below.
    Crawler& crawler = object.AddComponent<Crawler>();
    Hopper& firstHopper = object.AddComponent<Hopper>();
    Hopper& secondHopper = object.AddComponent<Hopper>();
    GameObject& empty = engine.CreateObject("empty");

    EXPECT_EQ(object.GetComponent<Hopper>(), &firstHopper);
    EXPECT_EQ(object.GetComponent<Crawler>(), &crawler);
    // A const request must find the same component, so the const in the asked type may not count
    // as a difference.
    EXPECT_EQ(object.GetComponent<const Crawler>(), &crawler);
    EXPECT_EQ(object.GetComponent<Walker>(), &crawler) << "the first that is a walker of any kind";
    EXPECT_EQ(object.GetComponent<Flyer>(), nullptr);
    EXPECT_EQ(empty.GetComponent<Hopper>(), nullptr);
    EXPECT_EQ(object.GetComponents<Hopper>(), (std::vector<Hopper*>{&firstHopper, &secondHopper}));
    EXPECT_EQ(object.GetComponents<Walker>().size(), 3u);
    EXPECT_TRUE(object.GetComponents<Flyer>().empty());
}

struct Radio final : engine::Service {
    int channel = 0;
};
struct Lamp final : engine::Service {
    int brightness = 0;
};

TEST(ComponentLookup, EachServiceTypeHasItsOwnSlot) {
    engine::Services services;
    EXPECT_EQ(services.Find<Radio>(), nullptr);
    Radio& radio = services.Emplace<Radio>();
    EXPECT_EQ(services.Find<Radio>(), &radio);
    EXPECT_EQ(services.Find<Lamp>(), nullptr);
    Lamp& lamp = services.Emplace<Lamp>();
    // A second Emplace of the same type takes over the slot. The earlier reference is not used
    // from here on, since the object behind it has been replaced.
    Radio& replaced = services.Emplace<Radio>();
    // Written through the returned reference and read back through Find, which shows both reach
    // one object.
    replaced.channel = 7;
    EXPECT_EQ(services.Find<Radio>(), &replaced);
    EXPECT_EQ(services.Find<Radio>()->channel, 7);
    EXPECT_EQ(services.Find<Lamp>(), &lamp);
}

}  // namespace
