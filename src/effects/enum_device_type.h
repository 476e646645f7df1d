/*
 * Two device classes that decide the camera's field of view.
 */
#pragma once

enum class ENUM_Device_Type { Tablet = 0, Phone = 1 };
