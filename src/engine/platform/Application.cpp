/*
 * Keeps a pointer to the application constructed last, and clears it when that one is destroyed.
 */
#include "engine/platform/Application.h"

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::shared() {
    return current;
}

}  // namespace engine
