// Scene data arrives with the engine core.
namespace scenes {}
