#ifndef KDR_CONF_KEYS_H
#define KDR_CONF_KEYS_H

// Section names, key names and key families of the weighing modules' configurations.
//
// A key for a physical quantity carries its unit after a double underscore
// ("sampling_rate__Hz", "adjust_W1__%", "max_speed__m/s"). Keys and sections that carry
// numbers come in families of up to three members:
//   _re       a PCRE expression anchored at the start that matches a name and captures
//             its numbers; _pattern is the same without the start anchor, so it also
//             matches inside a longer text;
//   _fmt      a printf format that builds a name from its numbers, or _prefix, a prefix
//             to which the number is appended in decimal;
//   _chars    each fixed character of the family's names once: every other character
//             of such a name is a digit of one of its numbers.
// In identifiers N stands for a number, X for any text, pct for "%" and m_per_s for "m/s";
// the unit's double underscore becomes a single one.
//
// The names are grouped by the configuration that first uses them; a name that several
// configurations share is declared once, in its first group.
//
// The strings are built before main() in the order of declaration here. Code that runs
// during the static initialisation of another source must not read them.

#include <string>

namespace kdr_conf_keys {

// The weighing algorithm: axle groups and weight limits.
extern const std::string k_global;
extern const std::string k_algorithm;
extern const std::string k_clear_state;
extern const std::string k_diags;
extern const std::string k_mode;
extern const std::string k_site;
extern const std::string k_write_cars;
extern const std::string k_algorithm1;
extern const std::string k_axle_groups;
extern const std::string k_min_A2_m;
extern const std::string k_GVW_limits_kN;
extern const std::string k_W1_vs_G1_limits;
extern const std::string k_W1_vs_GVW_limits;
extern const std::string k_N;

// Selecting vehicles by lane, group, subclass and configuration.
extern const std::string k_expected_W1_kN;
extern const std::string k_include_MP;
extern const std::string k_include_lanes;
extern const std::string k_include_negative;
extern const std::string k_interval;
extern const std::string k_max_gap;
extern const std::string k_number_of_vehicles;
extern const std::string k_select_configurations;
extern const std::string k_select_groups;
extern const std::string k_select_subclasses;
extern const std::string k_use_filter;

// Acquisition with a polling interval.
extern const std::string k_acquisition;
extern const std::string k_poll_interval_ms;
extern const std::string k_sampling_rate_Hz;
extern const std::string k_ch;
extern const std::string k_number_of_channels;
extern const std::string k_disabled_channels;
extern const std::string k_digital_ch;
extern const std::string k_number_of_digital_channels;
extern const std::string k_ranges_V;
extern const std::string k_zeroing;
extern const std::string k_hold_value_on_digital_port_for_msec;
extern const std::string k_mkii_hw;
extern const std::string k_only_when_delta_below_V;
extern const std::string k_when_average_above_V;
extern const std::string k_when_average_below_V;

// Analogue and digital channel lists with a role per channel.
extern const std::string k_analogue_channels;
extern const std::string k_number_of_analogue_channels;
extern const std::string k_disabled_analogue_channels;
extern const std::string k_digital_channels;
extern const std::string k_roles;
extern const std::string k_chN_fmt;

// A serial port with temperature and voltage logging.
extern const std::string k_com_port_number;
extern const std::string k_com_port_baudrate;
extern const std::string k_dump_temp_and_volt;
extern const std::string k_log_temp_and_volt_interval_s;
extern const std::string k_moving_average_points;

// Acquisition from a device with an address and data and control ports.
extern const std::string k_device;
extern const std::string k_ip_addr;
extern const std::string k_data_port;
extern const std::string k_ctrl_port;

// Acquisition from a device with an address and a data port, with the key "store".
extern const std::string k_channels;
extern const std::string k_store;

// Acquisition from numbered devices.
extern const std::string k_deviceN_re;
extern const std::string k_device_name;

// Acquisition with downsampling from numbered devices of a chassis, with a role per channel.
extern const std::string k_downsample_to_Hz;
extern const std::string k_downsample_method;
extern const std::string k_chassis_name;

// Acquisition from a chassis device with a digital port.
extern const std::string k_disable_toggle_alive;
extern const std::string k_dig_port;
extern const std::string k_disable;

// Acquisition with bridge configuration, excitation, gauge and calibration settings.
extern const std::string k_ranges_us;
extern const std::string k_bridge_config;
extern const std::string k_external_excitation;
extern const std::string k_excitation_voltage_V;
extern const std::string k_gauge_resistance_ohm;
extern const std::string k_gauge_factor;
extern const std::string k_initial_voltage_V;
extern const std::string k_poisson_ratio;
extern const std::string k_lead_resistance_ohm;
extern const std::string k_zero_calibration;
extern const std::string k_shunt_calibration;
extern const std::string k_device_names;

// Networked chassis with temperature and voltage logging.
extern const std::string k_addresses;
extern const std::string k_network_chassis;

// Pinging an address.
extern const std::string k_ip_address;
extern const std::string k_ping_timeout_s;
extern const std::string k_ping_interval_s;

// A waiting time.
extern const std::string k_max_wait_time_s;

// A camera with per-lane settings and event photos.
extern const std::string k_camera;
extern const std::string k_admin_password;
extern const std::string k_laneN_cam_focus_to_ad_m_fmt;
extern const std::string k_laneN_fixed_offset_ms_fmt;
extern const std::string k_laneN_vehicle_class_above_fmt;
extern const std::string k_enabled;
extern const std::string k_time_between_event_photos_s;
extern const std::string k_event_prepend_s;
extern const std::string k_event_append_s;
extern const std::string k_max_time_difference_ms;
extern const std::string k_requested_eventlist_size;
extern const std::string k_shooting_lanes;
extern const std::string k_story_size;
extern const std::string k_type;

// Clearing channels.
extern const std::string k_clear_analogue_channels;
extern const std::string k_clear_digital_channels;

// Factors per lane and number ("cf"), axle factor and the adjustment of W1, with temperature,
// time-of-day and speed compensation.
extern const std::string k_allow_negative_weights;
extern const std::string k_temp_comp_enabled;
extern const std::string k_temp_comp_temp_C;
extern const std::string k_temp_comp_f;
extern const std::string k_tod_comp_enabled;
extern const std::string k_tod_comp_time_h;
extern const std::string k_tod_comp_f;
extern const std::string k_use_temperature;
extern const std::string k_filter_fuzziness_s;
extern const std::string k_laneN_dcf_re;
extern const std::string k_laneN_dcf_fmt;
extern const std::string k_laneN_cfN_re;
extern const std::string k_laneN_cfN_fmt;
extern const std::string k_laneN_cfN_chars;
extern const std::string k_subclasses;
extern const std::string k_cf;
extern const std::string k_cf_speed_comp_enabled;
extern const std::string k_cf_speed_comp_speed_m_per_s;
extern const std::string k_cf_speed_comp_f;
extern const std::string k_adjust_W1;
extern const std::string k_adjust_W1_across_all_axles;
extern const std::string k_adjust_W1_pct;
extern const std::string k_adjust_W1_speed_comp_enabled;
extern const std::string k_adjust_W1_speed_comp_speed_m_per_s;
extern const std::string k_adjust_W1_speed_comp_f;
extern const std::string k_axle_factor;

// Weigh signals, events and the form of the output, then the "daf" settings.
extern const std::string k_allow_incomplete_weigh_signals;
extern const std::string k_clear_unused_events;
extern const std::string k_max_vehicles;
extern const std::string k_iso_timestamp;
extern const std::string k_short_name;
extern const std::string k_use_commas_for_timestamp;
extern const std::string k_write_sig_sum;
extern const std::string k_daf;
extern const std::string k_chisqr_ftol;
extern const std::string k_cutoff_frequency_Hz;
extern const std::string k_height;
extern const std::string k_linmin_ftol;
extern const std::string k_optimise;
extern const std::string k_optimised_variables;
extern const std::string k_upper_cutoff_frequency_Hz;
extern const std::string k_width_Hz;

// Downsampling, extraction, fixed speeds per lane and per time stamp, sending over UDP, and
// splitting.
extern const std::string k_disabled;
extern const std::string k_downsample;
extern const std::string k_downsample_by;
extern const std::string k_extract_acqdata;
extern const std::string k_ignore_offsets;
extern const std::string k_include_digital_channels;
extern const std::string k_extract_vehicles;
extern const std::string k_extract_temp_and_volt;
extern const std::string k_fix_lane_speed;
extern const std::string k_laneN_m_per_s_re;
extern const std::string k_fix_vehicle_speed;
extern const std::string k_timestamp_m_per_s_re;
extern const std::string k_count;
extern const std::string k_send_udp_data;
extern const std::string k_host;
extern const std::string k_split_exact_axle;
extern const std::string k_distance_m;
extern const std::string k_grp;
extern const std::string k_id;
extern const std::string k_max_axle_distance_m;
extern const std::string k_min_axle_distance_m;
extern const std::string k_weigh_amplitude;
extern const std::string k_prefix;

// Signal filters.
extern const std::string k_filters;
extern const std::string k_add_filtered_channels;
extern const std::string k_psd_mode;
extern const std::string k_lpf;
extern const std::string k_hpf;
extern const std::string k_notch;
extern const std::string k_interval_Hz;
extern const std::string k_psd;
extern const std::string k_average_points;
extern const std::string k_chop_signal_s;
extern const std::string k_max_frequency_Hz;
extern const std::string k_min_frequency_Hz;
extern const std::string k_moving_average;
extern const std::string k_rms_mode;
extern const std::string k_sums;

// Spacing and speed correction with numbered spacings.
extern const std::string k_max_spacing_correction_m;
extern const std::string k_max_speed_correction_pct;
extern const std::string k_spacing_correction_enabled;
extern const std::string k_speed_correction_enabled;
extern const std::string k_write_diags;
extern const std::string k_spacings;
extern const std::string k_spacingN_m_pattern;

// A system's location.
extern const std::string k_system_location;
extern const std::string k_lat;
extern const std::string k_lon;

// A bridge's thickness.
extern const std::string k_bridge;
extern const std::string k_thickness_m;

// IL computation: selection, smoothing and trend subtraction, the "numerical" settings of the
// optimisation, the per-lane default IL family, boundaries, derivatives, support and peak
// positions.
extern const std::string k_allow_MP;
extern const std::string k_allow_cars;
extern const std::string k_allow_unclassified;
extern const std::string k_autogroup_m;
extern const std::string k_axle_weight_ratio;
extern const std::string k_dump_unused_events;
extern const std::string k_fixed_axle_weight_ratio;
extern const std::string k_flatten_length_s;
extern const std::string k_lane;
extern const std::string k_min_amplitude_V;
extern const std::string k_number_of_samples_for_smoothing;
extern const std::string k_subtract_linear_trend_max_delta_pct;
extern const std::string k_subtract_local_linear_trend_enabled;
extern const std::string k_subtract_local_linear_trend_s;
extern const std::string k_subtract_global_linear_trend_enabled;
extern const std::string k_subtract_global_linear_trend_s;
extern const std::string k_write_text_file;
extern const std::string k_numerical;
extern const std::string k_auto_intervals;
extern const std::string k_calc_method;
extern const std::string k_interp_method;
extern const std::string k_iteration_diags;
extern const std::string k_model_peak;
extern const std::string k_model_peak_edge;
extern const std::string k_model_support_width;
extern const std::string k_multiple_splines;
extern const std::string k_number_of_opt_points;
extern const std::string k_optimise_axle_distance;
extern const std::string k_optimise_left_boundary_position;
extern const std::string k_optimise_left_support_positions;
extern const std::string k_optimise_peak_height;
extern const std::string k_optimise_peak_position;
extern const std::string k_optimise_peak_width;
extern const std::string k_optimise_right_boundary_position;
extern const std::string k_optimise_right_support_positions;
extern const std::string k_default_il_laneN_re;
extern const std::string k_default_il_laneN_fmt;
extern const std::string k_default_il_laneN_chars;
extern const std::string k_left_boundary_m;
extern const std::string k_left_derivative;
extern const std::string k_left_support_positions_m;
extern const std::string k_peak_position_m;
extern const std::string k_right_boundary_m;
extern const std::string k_right_derivative;
extern const std::string k_right_support_positions_m;
extern const std::string k_opt_points;

// Reconstruction with iteration, trend subtraction, a default IL and strips.
extern const std::string k_iteration_log;
extern const std::string k_reconstruction_enabled;
extern const std::string k_reconstruction_diags;
extern const std::string k_reconstruction_disables_autogroup;
extern const std::string k_reconstruction_min_cs_improvement_pct;
extern const std::string k_default_il;
extern const std::string k_xL_m;
extern const std::string k_xR_m;
extern const std::string k_strips;
extern const std::string k_autostrips;
extern const std::string k_use_only_for_MP;

// Reconstruction with automatic time steps, rcs limits, reweighing, written distributions, a
// default IL and strips.
extern const std::string k_MP_autogroup_m;
extern const std::string k_auto_timestep_enabled;
extern const std::string k_auto_timestep_length_m;
extern const std::string k_diags_only;
extern const std::string k_min_lane;
extern const std::string k_no_diags;
extern const std::string k_rcs_lower_limit;
extern const std::string k_rcs_upper_limit;
extern const std::string k_reweigh_vehicles;
extern const std::string k_write_average_dists;
extern const std::string k_write_dists;
extern const std::string k_write_dists_txt;
extern const std::string k_write_rcs_txt;

// Saving as TSV and numbered channel-processing steps (invert, multiply, multiply all, relabel,
// rms, sum, write statistics), each step with its keys.
extern const std::string k_save_tsv;
extern const std::string k_tsv_downsample;
extern const std::string k_N_invert_re;
extern const std::string k_N_multiply_re;
extern const std::string k_chN_factor_re;
extern const std::string k_remove_offset;
extern const std::string k_N_multiply_all_re;
extern const std::string k_factor;
extern const std::string k_N_relabel_re;
extern const std::string k_clear_all;
extern const std::string k_chN_label_re;
extern const std::string k_N_rms_re;
extern const std::string k_N_sum_re;
extern const std::string k_mean;
extern const std::string k_sumN_re;
extern const std::string k_N_write_stats_re;
extern const std::string k_daily;
extern const std::string k_delta;
extern const std::string k_heavy_and_non_MP;
extern const std::string k_invalid_channels;
extern const std::string k_length;
extern const std::string k_maxminavg;
extern const std::string k_offset;
extern const std::string k_slice_s;

// The chain of modules with each module's settings.
extern const std::string k_modules;
extern const std::string k_args;
extern const std::string k_downstream_modules;
extern const std::string k_can_drop_swu_data;
extern const std::string k_core;
extern const std::string k_external;
extern const std::string k_save_swu_data;

// A factor per channel.
extern const std::string k_factors;
extern const std::string k_chN_factor_pattern;

// Dated factors per channel.
extern const std::string k_datestamps;
extern const std::string k_chN_f_pattern;

// Holding, a voltage delta and subintervals.
extern const std::string k_hold;
extern const std::string k_max_delta_V;
extern const std::string k_nacq_mode;
extern const std::string k_subinterval_length_s;
extern const std::string k_max_subintervals;

// Numbered item sections with a comment, axle-distance limits, a force and axle ratios, then
// numbered rule sections.
extern const std::string k_item_N_re;
extern const std::string k_item_prefix;
extern const std::string k_item_N_chars;
extern const std::string k_comment;
extern const std::string k_force;
extern const std::string k_ratio_reference_axle;
extern const std::string k_ratio_ratios;
extern const std::string k_rule_N_re;
extern const std::string k_rule_prefix;
extern const std::string k_rule_N_chars;

// Input and output stages.
extern const std::string k_input_stage;
extern const std::string k_output_stage;

// The system's own settings: site and restart command, the engine (dumps, NSWD and XML output,
// memory state, fast replay, internal chain, default timeout, servers), the file store (data root,
// backup roots), the logger (echoes), the "parallel" settings and core aliases.
extern const std::string k_restart_command;
extern const std::string k_engine;
extern const std::string k_disable_dump;
extern const std::string k_disable_nswd;
extern const std::string k_disable_xml;
extern const std::string k_dump_memory_state;
extern const std::string k_fast_replay;
extern const std::string k_internal_chain;
extern const std::string k_default_timeout_s;
extern const std::string k_datatax_server;
extern const std::string k_gps_server;
extern const std::string k_xml_server;
extern const std::string k_fs;
extern const std::string k_data_root;
extern const std::string k_backup_roots;
extern const std::string k_logger;
extern const std::string k_disable_info_echo;
extern const std::string k_enable_txt_echo;
extern const std::string k_parallel;
extern const std::string k_REPLAY;
extern const std::string k_ENABLED;
extern const std::string k_core_aliases;

// The main form's geometry.
extern const std::string k_forms;
extern const std::string k_frm_main_height;
extern const std::string k_frm_main_list_column_widths;
extern const std::string k_frm_main_list_height;
extern const std::string k_frm_main_width;

// A directory of sites.
extern const std::string k_sites_dir;

// The user-interface client, with numbered systems.
extern const std::string k_autocache;
extern const std::string k_display_module_queue_size;
extern const std::string k_force_update;
extern const std::string k_language;
extern const std::string k_local_e_parameters;
extern const std::string k_mdi;
extern const std::string k_rxtxlog_visible;
extern const std::string k_reconnect_button;
extern const std::string k_vehicle_classes;
extern const std::string k_update_channel;
extern const std::string k_left_hand_traffic;
extern const std::string k_systems;
extern const std::string k_systemN_re;

// Speed: limits and modes, the per-lane speed family, paired keys for the first and second smp
// (prefixes smp1_ and smp2_: channel, position, moving average, trigger levels, envelope
// subtraction, advanced filter, two averages with their types and orders), the expected speed, the
// vehicle mode and speed-error correction.
extern const std::string k_max_speed_m_per_s;
extern const std::string k_min_speed_m_per_s;
extern const std::string k_acceleration_mode_enabled;
extern const std::string k_vehicle_mode_enabled;
extern const std::string k_prevent_negative_speeds;
extern const std::string k_laneN_speedN_re;
extern const std::string k_laneN_speedN_chars;
extern const std::string k_digital;
extern const std::string k_smp1_ch;
extern const std::string k_smp2_ch;
extern const std::string k_smp1_x_m;
extern const std::string k_smp2_x_m;
extern const std::string k_smp1_moving_average_s;
extern const std::string k_smp2_moving_average_s;
extern const std::string k_smp1_trigger_above_V;
extern const std::string k_smp2_trigger_above_V;
extern const std::string k_smp1_trigger_below_V;
extern const std::string k_smp2_trigger_below_V;
extern const std::string k_smp1_subtract_envelope;
extern const std::string k_smp2_subtract_envelope;
extern const std::string k_smp1_advanced_filter;
extern const std::string k_smp2_advanced_filter;
extern const std::string k_expected_speed_m_per_s;
extern const std::string k_smp1_average1_m;
extern const std::string k_smp2_average1_m;
extern const std::string k_smp1_average1_type;
extern const std::string k_smp2_average1_type;
extern const std::string k_smp1_sg1_order;
extern const std::string k_smp2_sg1_order;
extern const std::string k_smp1_average2_m;
extern const std::string k_smp2_average2_m;
extern const std::string k_smp1_average2_type;
extern const std::string k_smp2_average2_type;
extern const std::string k_smp1_sg2_order;
extern const std::string k_smp2_sg2_order;
extern const std::string k_use_in_vehicle_mode;
extern const std::string k_vehicle_mode;
extern const std::string k_speed_error_correction_enabled;
extern const std::string k_speed_error_average_points;
extern const std::string k_speed_error_max_deviation_pct;

// Strips with their channels and the contribution of each lane.
extern const std::string k_number_of_strips;
extern const std::string k_channels_stripN_pattern;
extern const std::string k_contribution_laneN_re;

// Faults and delays with their probabilities.
extern const std::string k_black_hole;
extern const std::string k_clear_all_diags;
extern const std::string k_delay_s;
extern const std::string k_access_violation_probability_pct;
extern const std::string k_division_by_zero_probability_pct;
extern const std::string k_suicide_probability_pct;
extern const std::string k_timeout_probability_pct;
extern const std::string k_randomise;

// Triggering: trigger modes, event and idle lengths, the "block", "chop" and "psdp" settings,
// trigger levels, channel and conditions.
extern const std::string k_complement_trigger;
extern const std::string k_block_mode;
extern const std::string k_chop_mode;
extern const std::string k_manual_mode;
extern const std::string k_max_event_length_s;
extern const std::string k_min_idle_time_s;
extern const std::string k_psdp_mode;
extern const std::string k_save_txt_files;
extern const std::string k_block;
extern const std::string k_block_length_s;
extern const std::string k_prepend_s;
extern const std::string k_unconditional;
extern const std::string k_chop;
extern const std::string k_psdp;
extern const std::string k_min_length_pct;
extern const std::string k_dump_unused_data;
extern const std::string k_trigger_above_V;
extern const std::string k_trigger_below_V;
extern const std::string k_conditions;
extern const std::string k_condition;

// Axles per lane with channel, correction, tube length and position.
extern const std::string k_max_axles;
extern const std::string k_laneN_adN_re;
extern const std::string k_laneN_adN_chars;
extern const std::string k_correction_m;
extern const std::string k_tube_length_m;
extern const std::string k_x_m;

// Axles per lane: axle count, splitting, the per-lane admp family, shifting, channel and
// comparison factors, correction and position, the ats, qmm and tpt settings, two averages with
// their types and orders, envelope and trend subtraction, trigger levels.
extern const std::string k_carriage_mode;
extern const std::string k_force_split_after_axle;
extern const std::string k_split_single_axle;
extern const std::string k_split_single_axle_distance_m;
extern const std::string k_laneN_admpN_re;
extern const std::string k_laneN_admpN_chars;
extern const std::string k_autoshift;
extern const std::string k_channel_factors;
extern const std::string k_comparison_factor;
extern const std::string k_ats_cutoff;
extern const std::string k_ats_start_pct;
extern const std::string k_ats_step_pct;
extern const std::string k_ats_stop_pct;
extern const std::string k_average1_m;
extern const std::string k_average1_type;
extern const std::string k_average2_m;
extern const std::string k_average2_type;
extern const std::string k_difference_type;
extern const std::string k_qmm_enabled;
extern const std::string k_qmm_min_value_pct;
extern const std::string k_qmm_delta_pct;
extern const std::string k_sg1_order;
extern const std::string k_sg2_order;
extern const std::string k_subtract_envelope_enabled;
extern const std::string k_subtract_envelope_below_pct;
extern const std::string k_subtract_envelope_split_m;
extern const std::string k_tpt_enabled;
extern const std::string k_tpt_threshold_pct;
extern const std::string k_use_max_diff;

// Vehicle classes: country code, distance and weight limits, the subclass for unclassified
// vehicles and the category for uncategorised ones, then numbered subclass sections with their
// keys.
extern const std::string k_classes;
extern const std::string k_country_code;
extern const std::string k_group_max_distance_m;
extern const std::string k_min_2axle_truck_distance_m;
extern const std::string k_min_avg_axle_weight_kN;
extern const std::string k_unclassified_vehicle_subclass;
extern const std::string k_uncategorised_vehicle_category;
extern const std::string k_subclass_N_re;
extern const std::string k_subclass_prefix;
extern const std::string k_subclass_N_chars;
extern const std::string k_append_m;
extern const std::string k_axle_configuration;
extern const std::string k_category;
extern const std::string k_group;
extern const std::string k_lower_GVW_limit_kN;
extern const std::string k_max_axle_weight_kN;
extern const std::string k_max_GVW_kN;
extern const std::string k_number_of_axles;
extern const std::string k_prepend_m;
extern const std::string k_reclassify_down_to_subclass;
extern const std::string k_reclassify_up_to_subclass;
extern const std::string k_tyre_type;
extern const std::string k_upper_GVW_limit_kN;

// The site: traffic side, name, GPS location and road section; the bridge with its dimensions,
// spans, type, designation, lanes and directions; the lanes with their widths and sensor offsets;
// the sensors with per-channel position and role formats, the name and voltage patterns, the
// sensor-name formats and patterns and the two joined patterns.
extern const std::string k_site_name;
extern const std::string k_gps_location;
extern const std::string k_road_section;
extern const std::string k_bridge_separator_m;
extern const std::string k_width_m;
extern const std::string k_length_m;
extern const std::string k_length1_m;
extern const std::string k_length2_m;
extern const std::string k_number_of_spans;
extern const std::string k_designation;
extern const std::string k_number_of_lanes;
extern const std::string k_direction1;
extern const std::string k_direction2;
extern const std::string k_name;
extern const std::string k_lane_width_m;
extern const std::string k_pavement_width_m;
extern const std::string k_emergency_lane_width_m;
extern const std::string k_common;
extern const std::string k_divider_width_m;
extern const std::string k_sensor_y_min_offset_m;
extern const std::string k_sensor_y_max_offset_m;
extern const std::string k_ad_type;
extern const std::string k_sensors;
extern const std::string k_digital_sensors;
extern const std::string k_chN_x_m_fmt;
extern const std::string k_chN_y_m_fmt;
extern const std::string k_chN_role_fmt;
extern const std::string k_name_X_pattern;
extern const std::string k_voltageN_pattern;
extern const std::string k_weighN_N_fmt;
extern const std::string k_weighN_N_pattern;
extern const std::string k_laneN_speedN_smpN_fmt;
extern const std::string k_laneN_admpN_fmt;
extern const std::string k_laneN_speedN_smpN_pattern;
extern const std::string k_laneN_admpN_pattern;
extern const std::string k_sensor_name_pattern;
extern const std::string k_wN_N_pattern;
extern const std::string k_sNNN_pattern;
extern const std::string k_aNN_pattern;
extern const std::string k_sensor_short_name_pattern;

// Lists of vehicles.
extern const std::string k_vehicles;
extern const std::string k_ids;
extern const std::string k_vehicle_runs;
extern const std::string k_itemN_fmt;
extern const std::string k_axle_dist;
extern const std::string k_axle_weight;
extern const std::string k_license_plate;

}  // namespace kdr_conf_keys

#endif
