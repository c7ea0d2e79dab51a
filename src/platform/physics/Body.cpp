/*
 * Registers its object with the scene's triggers from creation to destruction.
 */
#include "platform/physics/Body.hpp"

#include "platform/scene/Scene.hpp"

void Body::OnCreate() { scene().Triggers().AddBody(gameObject()); }

void Body::OnDestroy() { scene().Triggers().RemoveBody(gameObject()); }
