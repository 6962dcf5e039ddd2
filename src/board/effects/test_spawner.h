#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/input/input.h"

namespace pellamora {

/// A developer's aid: the space key drops a copy of a template somewhere, for five seconds.
class Test final : public Component {
public:
    explicit Test(std::string templatePath) : testObject_(std::move(templatePath)) {}

protected:
    void OnUpdate() override {
        if (!Input().KeyPressed(Key::Space)) return;
        GameObject& copy = Templates().Instantiate(testObject_);
        Random& random = CosmeticRng();
        copy.SetPosition(Vec3{random.Range(-20, 20), random.Range(-15, 15), random.Range(0, 30)});
        copy.DestroyAfter(5);
    }

private:
    std::string testObject_;
};

}  // namespace pellamora
