/*
 * Declares the one call that builds the whole salon scene.
 */
#pragma once

void BuildSalonScene();
