#pragma once
// The number convention of printed reports (1.234,56) for as long as the
// guard lives; the one before comes back on every way out.
#include <QString>

namespace core {
struct globales;
}

namespace core::informe {

class convencion_impresa {
public:
    explicit convencion_impresa(globales& g);
    ~convencion_impresa();
    convencion_impresa(const convencion_impresa&) = delete;
    convencion_impresa& operator=(const convencion_impresa&) = delete;

private:
    globales& g_;
    QString miles_, decimal_;
};

}  // namespace core::informe
