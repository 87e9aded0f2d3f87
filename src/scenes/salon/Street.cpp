/*
 * Builds the view through the window from one layered drawing: the day scene, two lanes of cars,
 * and the other looks for hours and weathers. BuildStreet sets up the day scene at once, while the
 * looks are registered as functions that make a descriptor, which in turn carries a template for
 * the extra layers. Layers listed as tinted load the same material that the BackgroundManager
 * receives as tintMaterial. Layer names in the data and in this code have to match those in the
 * drawings.
 */
#include "scenes/salon/Street.h"

#include "core/game/Game.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "render/spline/BezierSpline.h"
#include "salon/set/BackgroundManager.h"
#include "salon/street/AnimatedWheels.h"
#include "salon/street/Car.h"
#include "salon/street/CarManager.h"
#include "salon/street/TimeOfDayManager.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/salon/Scenery.h"

namespace {

constexpr std::string_view kView = "art/salon/window-view";
constexpr std::string_view kStreetMaterial = "materials/scenery#street";
constexpr Vec3 kViewPosition{0.0f, 0.0f, kWallZ - 0.03f};
// ReadModel and BuildCar both go through this list, so a model's wheelPivots and the car's wheels
// share one order.
constexpr std::array kWheels{"wheel-back", "wheel-front"};
constexpr float kWheelSpeed = 420.0f;
// The cars are drawn facing right.
constexpr Vec3 kNearLaneScale{1.0f, 1.0f, 1.0f};
// The negative x mirrors the far cars so that they face left, at 0.8 of the size.
constexpr Vec3 kFarLaneScale{-0.8f, 0.8f, 1.0f};
constexpr std::array kClouds{"cloud-1", "cloud-2", "cloud-3"};

void TintWithStreet(const Node& drawing, const Json& layers) {
    for (const Json& layer : layers.Items()) {
        drawing.Require(layer.String()).Get<Renderer>()->material = Material::Load(kStreetMaterial);
    }
}

Car::Model ReadModel(const Json& name) {
    const std::shared_ptr<Art> art = Art::Load(name.String());
    const Art::Layer& body = art->GetLayer("body");
    Car::Model model{body.sprite, art->GetLayer("lights").sprite, {}};
    for (const char* wheel : kWheels) {
        // Offsets are taken from the body: a wheel at x 0.4 on a body at 1.0 is stored as -0.6.
        model.wheelPivots.push_back(art->GetLayer(wheel).pivot - body.pivot);
    }
    return model;
}

CarWheel MountWheel(Node& picture, Node& body) {
    // The axle goes in where the picture was, turned so that its up axis points along kForward,
    // and the picture then hangs from it. The marker returned with it is a child of the body, so
    // it follows the body's bobbing.
    Node& axle = picture.Parent()->AddChild("axle", picture.LocalPosition());
    axle.SetLocalRotation(FromToRotation(kUp, kForward));
    picture.SetParent(&axle);
    return {&body.AddChild("wheel pivot"), &axle};
}

Car& BuildCar(Node& node) {
    const Json cars = Json::Load("scenery/street#cars");
    // Only the first model is built as nodes; ReadModel turns the whole list, the first included,
    // into sprites and wheel offsets.
    Node& drawing = AddArt(node, cars["models"][0].String());
    TintWithStreet(drawing, cars["tinted"]);
    Node& body = drawing.Require("body");

    auto& car = node.Add<Car>();
    std::ranges::transform(cars["models"].Items(), std::back_inserter(car.carMeshes), ReadModel);
    car.chasisTransform = &body;
    car.meshFilter = body.Get<SpriteRenderer>();
    car.lightObjects = {body.Require("lights").Get<SpriteRenderer>()};
    car.bobbingCurve = Curve::FromJson(cars["bob"]);
    car.tyuvalue = cars["bobsInATrip"].Float();
    car.carSound = SALoop::FromJson(cars["sound"]);
    car.wheels = &node.Add<AnimatedWheels>();
    car.wheels->speed = kWheelSpeed;
    for (const char* wheel : kWheels) {
        car.wheels->wheels.push_back(MountWheel(drawing.Require(wheel), body));
    }
    // The body bobs on its own, so the whole drawing hops, wheels and all.
    AnswerTaps(body, {"clips/props#Hop", "audio/salon#carTap", &drawing});
    return car;
}

CarLane AddLane(Node& view, const std::string& name, const Vec3& carScale) {
    const Vec3 start = view.Require(name + "-start").LocalPosition();
    const Vec3 end = view.Require(name + "-end").LocalPosition();
    Node& node = view.AddChild(name);

    CarLane lane;
    // Inner control points at one and two thirds make the curve a straight line run at an even
    // pace: x from 0 to 3 gives 0, 1, 2, 3, and a quarter of the way along the curve lies at 0.75.
    lane.curves = {
        &node.Add<BezierSpline>(std::vector{start, Lerp(start, end, 1.0f / 3.0f), Lerp(start, end, 2.0f / 3.0f), end})};
    // The scale sits on a child node, so it leaves the curve's points alone.
    lane.carScaleTransform = &node.AddChild("car scale");
    lane.carScaleTransform->SetLocalScale(carScale);
    return lane;
}

// The clouds and the sun puff up and the houses bounce under a finger. The drift moves the clouds themselves, so each
// puffs through a carrier of its own.
void EnlivenView(Node& view) {
    for (const char* cloud : kClouds) {
        Node& layer = view.Require(cloud);
        AnswerTaps(layer, {"clips/props#Boing", "audio/salon#cloudTap", &AddCarrier(layer)});
    }
    AnswerTaps(view.Require("town"), {"clips/props#Jiggle", "audio/salon#townTap"});
    AnswerTaps(view.Require("sun"), {"clips/props#Boing", "audio/salon#sunTap"});
}

void AddTraffic(Node& view) {
    auto& traffic = view.AddChild("Traffic").Add<CarManager>();
    traffic.carPrefab = {"Car", BuildCar};
    traffic.carLanes = {AddLane(view, "lane-far", kFarLaneScale), AddLane(view, "lane-near", kNearLaneScale)};
    for (const Json& pace : Json::Load("scenery/street#cars")["paces"].Items()) {
        traffic.carVelocityCurves.push_back(Curve::FromJson(pace));
    }
}

// Some more layers of the view, and nothing else of it.
Template<Node> Dressing(const std::string& name, const Json& look) {
    // The look is captured by value, as the template can be run after BuildStreet's own Json is
    // gone.
    return {name, [look](Node& node) -> Node& {
                Node& drawing = AddArt(node, kView, kViewPosition);
                // The drawing's children are all hidden first and the listed layers shown again;
                // done the other way round, the listed ones would end up hidden too.
                for (Node* layer : drawing.Children()) {
                    layer->SetActive(false);
                }
                for (const Json& layer : look["layers"].Items()) {
                    drawing.Require(layer.String()).SetActive(true);
                }
                TintWithStreet(drawing, look["tinted"]);
                // The night's moon puffs up under a finger, as the day's sun does.
                if (Node& moon = drawing.Require("moon"); moon.ActiveSelf())
                    AnswerTaps(moon, {"clips/props#Boing", "audio/salon#moonTap"});
                if (look.Has("clip")) drawing.Add<ClipPlayer>("clips/scenery").autoPlay = look["clip"].String();
                return node;
            }};
}

void AddLook(TimeOfDayManager& manager, const std::string& name, const Json& look) {
    manager.timeOfDays.push_back({name, look["from"].Float()});
    // The same name goes into the manager's list and, behind the folder name, into this key: a
    // look x under a folder f/ is registered as f/x.
    Resources<TimeOfDayDescriptor>::Register(manager.resourcesFolderName + name, [name, look] {
        const auto sky = Art::Load(kView)->GetLayer(look["sky"].String()).sprite;
        return std::make_shared<TimeOfDayDescriptor>(Dressing(name, look), sky, look["sun"].Bool(false),
                                                     look["tint"].AsColor(kWhite), look["dark"].Bool(false));
    });
}

ProbabilityTemporalModifier ReadSeason(const Json& json) {
    const auto date = [&](size_t end) {
        using Date = ProbabilityTemporalModifier::CustomDate;
        // Entry 0 is the start of the season and entry 1 its end. Months count from 1 in the data
        // and from 0 in the enum, so 12 becomes 11.
        return Date{json["days"][end].Int(), Date::MonthEnum(json["months"][end].Int() - 1)};
    };
    return {json["weight"].Float(), date(0), date(1)};
}

void AddWeather(TimeOfDayManager& manager, const std::string& name, const Json& look) {
    // The weight and the seasons are kept here in the manager's list; what the weather looks like
    // goes into the descriptor registered below.
    WeatherContent& weather = manager.weathers.emplace_back(name, look["weight"].Float());
    std::ranges::transform(look["seasons"].Items(), std::back_inserter(weather.probabilityModifiers), ReadSeason);
    Resources<WeatherDescriptor>::Register(manager.resourcesFolderName + name, [name, look] {
        return std::make_shared<WeatherDescriptor>(Dressing(name, look), look["tint"].AsColor(kWhite),
                                                   look["dark"].Bool(false));
    });
}

}  // namespace

void BuildStreet(Game& game, Node& place) {
    const Json street = Json::Load("scenery/street");
    Node& view = AddArt(place, kView, kViewPosition);
    TintWithStreet(view, street["tinted"]);
    EnlivenView(view);
    view.Add<ClipPlayer>("clips/scenery").autoPlay = "drift";
    AddTraffic(view);

    BackgroundManager& backdrop = *game.backgroundManager;
    backdrop.tintMaterial = Material::Load(kStreetMaterial);
    backdrop.skyTintMaterial = Material::Load("materials/scenery#sky");
    backdrop.skyMeshFilter = view.Require("sky-day").Get<SpriteRenderer>();
    // Assigned after TintWithStreet, so the sky has its own material even if the data lists its
    // layer as tinted.
    backdrop.skyMeshFilter->material = backdrop.skyTintMaterial;
    backdrop.sun = &view.Require("sun");

    auto& looks = view.Add<TimeOfDayManager>();
    for (const auto& [name, look] : street["hours"].Members()) {
        AddLook(looks, name, look);
    }
    for (const auto& [name, look] : street["weathers"].Members()) {
        AddWeather(looks, name, look);
    }
}
