#pragma once

// The engine's classes by name, for headers that only point at them.

class Art;
class BoxCollider;
class Camera;
class Clip;
class ClipPlayer;
class Collider;
class Component;
class Image;
class Json;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
class Node;
class ParticleSystem;
class RenderTexture;
class Renderer;
class Shader;
class SkinnedMeshRenderer;
class SoundClip;
class SoundSource;
class SphereCollider;
class Sprite;
class SpriteRenderer;
class StateAnimator;
class StateMachine;
class Texture;
class TrailRenderer;
