/*
 * Ties the keys written in templates to the members of the camera, drawing, animation and sound
 * components. Helper types, an enum and two small structs, are registered first, then each
 * component under its type name with a list of field descriptors. SceneLoader later finds an entry
 * by that name, makes the component and lets the entry read its JSON. The strings here are thus
 * part of the file format, while the C++ members behind them can be renamed freely.
 */
#include "engine/RendererComponents.h"

#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {

void RegisterRendererComponents() {
    // Maps the texts accepted in files to enum values; a new mode needs a pair here before a
    // template can name it.
    EnumNames::Register<UpdateMode>(
        {{"Normal", UpdateMode::Normal}, {"UnscaledTime", UpdateMode::UnscaledTime}});
    // Not a component but a plain value, described by its keys so that it can be read as part of
    // another object's fields.
    RegisterStruct<ViewportRect>({Field<ViewportRect>("x", &ViewportRect::x),
                                  Field<ViewportRect>("y", &ViewportRect::y),
                                  Field<ViewportRect>("width", &ViewportRect::width),
                                  Field<ViewportRect>("height", &ViewportRect::height)});
    // The path is declared as an asset path, unlike the name, which is an ordinary text.
    RegisterStruct<Animation::NamedClip>(
        {Field<Animation::NamedClip>("name", &Animation::NamedClip::name),
         AssetPathField<Animation::NamedClip>("path", &Animation::NamedClip::path)});

    ComponentRegistry::Register<Camera>(
        "Camera", {Field<Camera>("orthographicSize", &Camera::orthographic_size),
                   Field<Camera>("viewport", &Camera::viewport),
                   Field<Camera>("background", &Camera::background), Field<Camera>("main", &Camera::main)});
    // Keys are camelCase and members snake_case, so "flipX" fills flip_x. The pairing is by hand:
    // a member left out of such a list cannot be set from a template.
    ComponentRegistry::Register<SpriteRenderer>(
        "SpriteRenderer", {AssetPathField<SpriteRenderer>("sprite", &SpriteRenderer::sprite),
                           Field<SpriteRenderer>("color", &SpriteRenderer::color),
                           Field<SpriteRenderer>("flipX", &SpriteRenderer::flip_x),
                           Field<SpriteRenderer>("flipY", &SpriteRenderer::flip_y),
                           Field<SpriteRenderer>("sortingLayer", &SpriteRenderer::sorting_layer),
                           Field<SpriteRenderer>("orderInLayer", &SpriteRenderer::order_in_layer),
                           Field<SpriteRenderer>("size", &SpriteRenderer::size),
                           Field<SpriteRenderer>("pixelsPerUnit", &SpriteRenderer::pixels_per_unit),
                           Field<SpriteRenderer>("pivot", &SpriteRenderer::pivot)});
    ComponentRegistry::Register<Effect>(
        "Effect",
        {Field<Effect>("duration", &Effect::duration), Field<Effect>("loop", &Effect::loop),
         Field<Effect>("playOnAwake", &Effect::play_on_awake),
         Field<Effect>("updateMode", &Effect::update_mode), AssetPathField<Effect>("sprite", &Effect::sprite),
         Field<Effect>("color", &Effect::color), Field<Effect>("size", &Effect::size),
         Field<Effect>("sortingLayer", &Effect::sorting_layer),
         Field<Effect>("orderInLayer", &Effect::order_in_layer)});
    ComponentRegistry::Register<Animation>(
        "Animation",
        {Field<Animation>("clips", &Animation::clips), Field<Animation>("clip", &Animation::clip),
         Field<Animation>("playAutomatically", &Animation::play_automatically),
         Field<Animation>("speed", &Animation::speed),
         Field<Animation>("updateMode", &Animation::update_mode)});
    // The key "controller" fills controller_path: the template gives the path of an asset, not the
    // controller's content.
    ComponentRegistry::Register<Animator>(
        "Animator",
        {AssetPathField<Animator>("controller", &Animator::controller_path),
         Field<Animator>("speed", &Animator::speed), Field<Animator>("updateMode", &Animator::update_mode)});
    // The volume has a hand-written reader because it is range-checked and goes through SetVolume,
    // where the other fields are written straight to their members.
    ComponentRegistry::Register<AudioSource>(
        "AudioSource",
        {AssetPathField<AudioSource>("clip", &AudioSource::clip),
         Field<AudioSource>("loop", &AudioSource::loop),
         Field<AudioSource>("playOnAwake", &AudioSource::play_on_awake),
         FieldDescriptor<AudioSource>{"volume", [](AudioSource& s, const TemplateJson& j, FieldContext& ctx) {
                                          float v = 1;
                                          FieldCodec<float>::Read(j, v, ctx);
                                          // Both ends are allowed: 0 and 1 pass, while -0.1 and
                                          // 1.5 are refused before SetVolume is reached.
                                          if (v < 0 || v > 1) ctx.Fail("expected a volume from 0 to 1");
                                          s.SetVolume(v);
                                      }}});
}

}  // namespace engine
