-- The steps that check-ardour has Ardour take: ardour7-lua session.lua create|render FOLDER
local step, folder = arg[1], arg[2]
local rate, length = 48000, 48000

-- Normalised: 250 ms of pre-delay before the first tap, at the base times and without resonance, mixed 1 to 3.
local settings = { Dimension = 0, Scale = 0, Resonance = 0, ["Pre Delay"] = 0.75, Mix = 0.75 }

local function index_of(insert, name)
  local plugin = insert:to_insert():plugin(0)
  for index = 0, plugin:parameter_count() - 1 do
    if plugin:parameter_label(index) == name then return index end
  end
  error("no parameter " .. name)
end

local steps = {}

function steps.create()
  assert(create_session(folder, "song", rate), "cannot create the session")
  local track = Session:new_audio_track(2, 2, nil, 1, "guitar", ARDOUR.PresentationInfo.max_order,
                                        ARDOUR.TrackMode.Normal, false):front()

  local halvo = ARDOUR.LuaAPI.new_plugin(Session, "Halvo", ARDOUR.PluginType.VST3, "")
  assert(not halvo:isnil(), "Ardour does not list Halvo")
  assert(track:add_processor_by_index(halvo, 0, nil, true) == 0, "cannot insert Halvo")

  for name, value in pairs(settings) do
    assert(ARDOUR.LuaAPI.set_processor_param(halvo, index_of(halvo, name), value), name .. " was refused")
  end

  -- The values reach the plug-in only with a block of audio.
  assert(ARDOUR.LuaAPI.wait_for_process_callback(4, 20000), "no audio is running")
  assert(Session:save_state("", false, false, false, false, false) == 0, "cannot save the session")
end

function steps.render()
  assert(load_session(folder, "song"), "cannot reopen the session")
  local track = Session:route_by_name("guitar"):to_track()
  local halvo = track:nth_plugin(0)
  assert(not halvo:isnil(), "Halvo is gone from the track")

  for name, value in pairs(settings) do
    local restored = ARDOUR.LuaAPI.get_processor_param(halvo, index_of(halvo, name))
    assert(math.abs(restored - value) < 1e-6, name .. " came back as " .. restored)
  end

  -- A bounce, because this Ardour's export now and then hangs, with or without a plug-in.
  local region = track:bounce_range(0, length, ARDOUR.InterThreadInfo(), track:amp(), false, "render")
  assert(not region:isnil(), "cannot bounce the track")

  local memory = ARDOUR.DSP.DspShm(length)
  for channel = 0, 1 do
    assert(region:to_audioregion():to_readable():read(memory:to_float(0), 0, length, channel) == length)
    local samples, file = memory:to_float(0):array(), assert(io.open(folder .. "/render" .. channel .. ".f32", "wb"))
    for frame = 1, length do file:write(string.pack("f", samples[frame])) end
    file:close()
  end
end

-- Ardour's exit status says nothing about the script, so the last line does.
local succeeded, problem = pcall(steps[step])
if Session then close_session() end
print(succeeded and "step succeeded" or problem)
