// The emitter component: emitters made from templates, following the owner,
// switched by the owner's alive flag, its level-file form, cloning, and the
// graphics system's emitter list.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <cstring>
#include <string>

#include "data/TestFiles.h"
#include "effects/EmitterComp.h"
#include "effects/ParticleSystem.h"
#include "engine/Message.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

// A headless graphics system (which holds the particle system) and a factory,
// with two circle templates: "snow" (slow, long-lived) and "spark".
class EmitterComponent : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing first means each test sees exactly the two templates defined here.
        particles().circleTemplates.clear();
        SubEmitterCircle snow;
        snow.name = "snow";
        snow.lifetime = 10.0f;
        snow.emitRate = 100.0f;
        snow.maxParticles = 50;
        // Emitters made from snow sit 0.25 above their owner's sprite depth, so a sprite at depth
        // 1.5 gives z = 1.75.
        snow.depthOffset = 0.25f;
        snow.radius = 3.0f;
        particles().circleTemplates["snow"] = snow;
        SubEmitterCircle spark;
        spark.name = "spark";
        spark.lifetime = 1.0f;
        // The slightly negative offset lets the tests check that an emitter is placed at sprite
        // depth plus its offset; at depth 2 it gives 1.999.
        spark.depthOffset = -0.001f;
        particles().circleTemplates["spark"] = spark;
    }

    ParticleSystem& particles() { return graphics.particles; }

    // An alive object at (x, y) with a sprite at `depth`, built as levels do.
    GameObject* Build(float x, float y, float depth, const std::string& emitterTemplate) {
        // The transform and sprite are added before the emitter, and Initialize runs only after
        // the object is alive, so the emitter can read the sprite depth and follow the owner.
        GameObject* object = factory.CreateObject(OTHERS, "thing");
        factory.CreateTransform(object, x, y, 0.5f, 0.5f, 0.0f);
        factory.AddComponentAndRegister(object, CT_SPRITE, new Sprite("thing", "tex", depth));
        CreateEmitter(object, emitterTemplate, 0.0f);
        object->SetAlive(true);
        object->InitializeComponents();
        return object;
    }

    static EmitterComp* EmittersOf(const GameObject* object) { return object->Get<EmitterComp>(CT_EMITTER); }

    // Members are destroyed in reverse order, so the factory and its components go before the
    // graphics system that holds the particle system.
    Graphics graphics;
    GameObjectFactory factory;
};

TEST_F(EmitterComponent, ALevelElementGetsATemplateCopyAndADefaultEdgeEmitter) {
    tinyxml2::XMLDocument document;
    // E_OTHER is no emitter element, so it is expected to be dropped, leaving two emitters.
    ASSERT_EQ(document.Parse(R"(<EMITTER_COMP><E_CIRCLE NAME="snow"/><E_EDGE NAME="line"/><E_OTHER NAME="snow"/></EMITTER_COMP>)"),
              tinyxml2::XML_SUCCESS);
    const ComponentKind* kind = FindComponentKindByElement("EMITTER_COMP");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->type, CT_EMITTER);
    std::string problem;
    Component* read = kind->reader->Deserialize(*document.RootElement(), problem);
    ASSERT_NE(read, nullptr);
    auto* component = static_cast<EmitterComp*>(read);

    // Emitters read element by element leave the template name empty; only CreateEmitter sets it.
    EXPECT_EQ(component->templateName, "");
    ASSERT_EQ(component->emitters.size(), 2u);
    EXPECT_EQ(component->emitters[0]->Kind(), EK_CIRCLE);
    EXPECT_EQ(component->emitters[0]->name, "snow");
    // The radius 3 comes from the snow template, so a circle element named after a template gets a
    // copy of it.
    EXPECT_FLOAT_EQ(static_cast<SubEmitterCircle*>(component->emitters[0])->radius, 3.0f);
    EXPECT_EQ(component->emitters[1]->Kind(), EK_EDGE);
    // "line" names no template, so the edge emitter keeps its default end point (1, 0, 0).
    EXPECT_EQ(static_cast<SubEmitterEdge*>(component->emitters[1])->edgeEnd, Vec3(1, 0, 0));

    // Written back the same way, names included.
    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* root = out.NewElement("OBJECT");
    out.InsertEndChild(root);
    component->Serialize(root);
    // The second argument selects compact output, so the expected string has no whitespace.
    tinyxml2::XMLPrinter printer(nullptr, true);
    out.Print(&printer);
    EXPECT_STREQ(printer.CStr(),
                 "<OBJECT><EMITTER_COMP><E_CIRCLE NAME=\"snow\"/><E_EDGE NAME=\"line\"/></EMITTER_COMP></OBJECT>");
    // The component was never attached to an object, so the test owns it and must delete it.
    delete component;
}

TEST_F(EmitterComponent, EdgeEmittersExistButShowNothing) {
    GameObject* object = Build(0, 0, 1.0f, "");
    EmittersOf(object)->emitters.push_back(particles().CreateEdge("line"));
    EmittersOf(object)->Initialize();
    // Twenty updates of 0.016 seconds make no particle for an edge emitter.
    for (int frame = 0; frame < 20; ++frame) graphics.Update(0.016f);
    EXPECT_EQ(EmittersOf(object)->emitters[0]->count, 0);
    EXPECT_EQ(particles().LiveCount(), 0);
}

TEST_F(EmitterComponent, InitializePutsEmittersAtTheSpriteDepthPlusTheirOffset) {
    GameObject* object = Build(0, 0, 1.5f, "snow");
    Emitter* emitter = EmittersOf(object)->emitters.at(0);
    EXPECT_TRUE(emitter->active);
    EXPECT_FLOAT_EQ(emitter->position.z, 1.75f);

    // Without a sprite nothing is touched.
    GameObject* bare = factory.CreateObject("bare");
    EmitterComp* component = CreateEmitter(bare, "snow", 0.5f);
    component->emitters[0]->active = false;
    bare->InitializeComponents();
    EXPECT_FALSE(component->emitters[0]->active);
    EXPECT_FLOAT_EQ(component->emitters[0]->position.z, 0.5f);
}

TEST_F(EmitterComponent, MovingTheOwnerMovesTheSpawnCentreBeforeThatFramesEmission) {
    GameObject* object = Build(1, 2, 1.0f, "snow");
    EXPECT_EQ(graphics.EmitterComps().size(), 1u);
    Emitter* emitter = EmittersOf(object)->emitters.at(0);
    // Zero scale lets the test expect each new particle exactly at the emitter's centre.
    emitter->scale = Vec3(0, 0, 0);

    graphics.Update(0.016f);
    // At the snow rate the first 0.016-second frame yields exactly one particle.
    ASSERT_EQ(emitter->count, 1);
    EXPECT_FLOAT_EQ(emitter->particles[0].position.x, 1.0f);
    EXPECT_FLOAT_EQ(emitter->particles[0].position.y, 2.0f);

    object->Get<Transform>(CT_TRANSFORM)->position = Vec2(-4, 6);
    graphics.Update(0.016f);
    ASSERT_EQ(emitter->count, 2);
    EXPECT_FLOAT_EQ(emitter->position.x, -4.0f);
    // The centre follows the owner before emission, and z stays at depth 1 plus the 0.25 offset.
    EXPECT_FLOAT_EQ(emitter->position.z, 1.25f);
    // The earlier particle stays where it was; the new one starts at the owner.
    EXPECT_FLOAT_EQ(emitter->particles[0].position.x, 1.0f);
    EXPECT_FLOAT_EQ(emitter->particles[1].position.x, -4.0f);
    EXPECT_FLOAT_EQ(emitter->particles[1].position.y, 6.0f);
}

TEST_F(EmitterComponent, ADestroyedOwnersParticlesVanishAtOnceAndReturnWithIt) {
    GameObject* object = Build(3, 3, 1.0f, "snow");
    Emitter* emitter = EmittersOf(object)->emitters.at(0);
    for (int frame = 0; frame < 5; ++frame) graphics.Update(0.016f);
    ASSERT_GT(emitter->count, 0);
    // A particle near (3, 3) makes the first vertex non-zero.
    EXPECT_NE(graphics.particles.Vertices()[0].position[0], 0.0f);

    factory.Destroy(object);
    // Destroying the owner deactivates its emitters at once, before any update.
    EXPECT_FALSE(emitter->active);
    graphics.Update(0.016f);
    const int kept = emitter->count;
    // One update after the destroy clears the vertices, although the emitter keeps its particle
    // count.
    for (const float value : particles().Vertices()[0].position) EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(graphics.EmitterComps().empty());

    // Revived from the pool, the same emitters shine again.
    factory.Update(0.0f);
    ASSERT_EQ(factory.Spawn(OTHERS), object);
    EXPECT_TRUE(emitter->active);
    graphics.Update(0.016f);
    // The particles kept while inactive come back, so the count does not drop.
    EXPECT_GE(emitter->count, kept);
    EXPECT_NE(particles().Vertices()[0].position[0], 0.0f);
}

TEST_F(EmitterComponent, AddEmitterSkipsNamesItHasAndNamesThatAreNoTemplate) {
    GameObject* object = Build(0, 0, 2.0f, "snow");
    EmitterComp* component = EmittersOf(object);
    component->AddEmitter("snow");
    component->AddEmitter("rain");
    // A name already present and a name with no template both leave the list unchanged.
    EXPECT_EQ(component->emitters.size(), 1u);
    component->AddEmitter("spark");
    ASSERT_EQ(component->emitters.size(), 2u);
    EXPECT_EQ(component->emitters[1]->name, "spark");
    // A new emitter is placed at the sprite depth at once: 2.0 - 0.001 = 1.999.
    EXPECT_FLOAT_EQ(component->emitters[1]->position.z, 1.999f);
}

TEST_F(EmitterComponent, RotationAndSwitchingAddressTheFirstEmitterOfThatName) {
    GameObject* object = Build(0, 0, 1.0f, "spark");
    EmitterComp* component = EmittersOf(object);
    component->emitters.push_back(particles().CreateCircle("spark"));
    component->SetEmitterRotation("spark", 3.14159265f);
    // A rotation of pi turns the first spark's direction from (1, 0) to about (-1, 0); the second
    // spark keeps the default.
    EXPECT_NEAR(component->emitters[0]->direction.x, -1.0f, 1e-6f);
    EXPECT_EQ(component->emitters[1]->direction, Vec2(1, 0));
    component->SetEmitterActive("spark", false);
    EXPECT_FALSE(component->emitters[0]->active);
    EXPECT_TRUE(component->emitters[1]->active);
    // An unknown name changes nothing and reports nothing.
    component->SetEmitterActive("nothing", false);  // quietly nothing
}

TEST_F(EmitterComponent, ACloneGetsFreshEmittersFromTheTemplatesNotTheEditedValues) {
    GameObject* object = Build(0, 0, 1.0f, "snow");
    EmitterComp* source = EmittersOf(object);
    source->emitters.push_back(particles().CreateEdge("line"));
    source->emitters[0]->lifetime = 99.0f;

    // The clone rebuilds each emitter from its template by name, so the edited lifetime of 99
    // returns to snow's 10, and the edge "line" is recreated by kind and name.
    auto* copy = static_cast<EmitterComp*>(source->Clone());
    EXPECT_EQ(copy->templateName, "snow");
    EXPECT_EQ(copy->type, CT_EMITTER);
    ASSERT_EQ(copy->emitters.size(), 2u);
    EXPECT_NE(copy->emitters[0], source->emitters[0]);
    EXPECT_EQ(copy->emitters[0]->name, "snow");
    EXPECT_FLOAT_EQ(copy->emitters[0]->lifetime, 10.0f);
    EXPECT_EQ(copy->emitters[1]->Kind(), EK_EDGE);
    EXPECT_EQ(copy->emitters[1]->name, "line");
    // The clone is attached to no object, so the test deletes it.
    delete copy;
}

TEST_F(EmitterComponent, AComponentThatGoesAwayTakesItsEmittersAndParticlesWithIt) {
    GameObject* keep = Build(0, 0, 1.0f, "snow");
    GameObject* drop = Build(5, 5, 1.0f, "snow");
    for (int frame = 0; frame < 5; ++frame) graphics.Update(0.016f);
    const int dropped = EmittersOf(drop)->emitters[0]->count;
    const int live = particles().LiveCount();
    ASSERT_GT(dropped, 0);

    // Removing the component through the factory takes its emitters out of both lists and removes
    // exactly its own live particles.
    factory.RemoveEmitter(drop);
    EXPECT_EQ(EmittersOf(drop), nullptr);
    EXPECT_EQ(graphics.EmitterComps().size(), 1u);
    EXPECT_EQ(particles().Emitters().size(), 1u);
    EXPECT_EQ(particles().LiveCount(), live - dropped);
    EXPECT_EQ(particles().Emitters()[0], EmittersOf(keep)->emitters[0]);

    // Removal by name reports whether an emitter was found; a second call finds none.
    EXPECT_TRUE(EmittersOf(keep)->RemoveEmitter("snow"));
    EXPECT_FALSE(EmittersOf(keep)->RemoveEmitter("snow"));
    EXPECT_TRUE(particles().Emitters().empty());
    EXPECT_EQ(particles().LiveCount(), 0);
}

TEST_F(EmitterComponent, LevelFilesCarryEmitterComponentsThroughTheFactory) {
    ScratchFolder folder;
    folder.Write("emitters.xml", R"(<emitters><GAMEOBJECTS>
  <OTHERS COUNT="1" NAME="lamp" ALIVE="1">
    <SPRITE TEXTURE="tex" NAME="lamp" DEPTH="1"/>
    <TRANSFORM ROTATION="0"><SCALE X="1" Y="1"/><POSITION X="2" Y="3"/></TRANSFORM>
    <EMITTER_COMP><E_CIRCLE NAME="snow"/><E_CIRCLE NAME="spark"/></EMITTER_COMP>
  </OTHERS>
</GAMEOBJECTS></emitters>)");
    ::testing::internal::CaptureStdout();
    // The level's single lamp comes back with both template emitters and is registered once with
    // the graphics system.
    const std::vector<GameObject*> loaded = factory.LoadLevel("emitters", folder.Prefix());
    const std::string console = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(loaded.size(), 1u) << console;
    EmitterComp* component = EmittersOf(loaded[0]);
    ASSERT_NE(component, nullptr) << console;
    ASSERT_EQ(component->emitters.size(), 2u);
    EXPECT_EQ(graphics.EmitterComps().size(), 1u);

    ASSERT_TRUE(factory.SaveLevel("saved", folder.Prefix()));
    const std::string saved = ScratchFolder::Read(folder.PathOf("saved.xml"));
    EXPECT_NE(saved.find("<E_CIRCLE NAME=\"snow\"/>"), std::string::npos) << saved;
    // Saving keeps the emitters in their list order, snow before spark.
    EXPECT_LT(saved.find("NAME=\"snow\"/>"), saved.find("NAME=\"spark\"/>"));
}

}  // namespace
}  // namespace TovaskEngine
