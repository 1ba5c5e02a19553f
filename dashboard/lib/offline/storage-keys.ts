// Local storage keys the offline back end reads or writes.

export const DOCUMENT_KEY = 'ruvo-local-bff';
export const IDENTITY_KEY = 'ruvo-identity';
export const ONBOARDING_DATA_KEY = 'ruvo-onboarding-data';
export const FORCE_OFFLINE_KEY = 'ruvo-force-offline';
export const CONTENT_CACHE_KEY = 'ruvo-content-cache';

/** Everything that belongs to one local workspace; removed together when it is forgotten. */
export const WORKSPACE_KEYS = [
  DOCUMENT_KEY,
  IDENTITY_KEY,
  ONBOARDING_DATA_KEY,
  'ruvo-onboarding-complete',
  'ruvo-onboarding-state-v2',
  'ruvo-onboarding-wizard-v3',
  'ruvo-onboarding-wizard-v4',
  'ruvo-website-builder-wizard-v1',
  'ruvo.tutorial.v2',
] as const;
export const CHAT_HISTORY_PREFIX = 'ruvo-chat-history:';
