/*
 * Makes a new object for a pool, by the given factory or, when that is missing or yields null, by
 * copying a few plain properties of the template.
 */
#include "game/level/stations/ObjectFactory.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

SceneObject* MakeCopyOfTemplate(SceneObject* templ, SceneObject* parent, const ObjectFactory& factory) {
    if (!templ) return nullptr;
    if (factory) {
        if (SceneObject* made = factory(parent)) {
            made->SetActive(true);
            return made;
        }
        Log::Error("pool factory for '%s' made nothing; using a bare copy", templ->Name().c_str());
    } else {
        Log::Info("pool of '%s' has no factory; using a bare copy", templ->Name().c_str());
    }
    // The position is not copied; the caller has to place the object.
    SceneObject* copy = SceneObject::Create(templ->Name(), parent);
    copy->SetTag(templ->Tag());
    copy->SetOrder(templ->Order());
    copy->SetLocalScale(templ->LocalScale());
    copy->SetLocalRotation(templ->LocalRotation());
    return copy;
}
